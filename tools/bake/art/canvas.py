"""A rectangle of palette colours, and the ways of laying one over another."""

import numpy as np

from ..errors import BakeError


class Canvas:
    """`index` and `alpha` are arrays of rows. With `wraps`, what leaves one side comes in at the other."""

    def __init__(self, palette, index, alpha):
        self.palette, self.index, self.alpha = palette, index, alpha
        self.wraps = False

    @classmethod
    def blank(cls, palette, width, height):
        return cls(palette, np.zeros((height, width), np.uint8), np.zeros((height, width), np.uint8))

    @classmethod
    def flat(cls, palette, mask, colour):
        return cls(palette, np.full(mask.shape, colour.index, np.uint8), (mask * colour.alpha).astype(np.uint8))

    @property
    def width(self):
        return self.index.shape[1]

    @property
    def height(self):
        return self.index.shape[0]

    @property
    def painted(self):
        return self.alpha > 0

    def mapped(self, function):
        """A new canvas: this one with its texels rearranged by a function of an array."""
        return Canvas(self.palette, np.array(function(self.index)), np.array(function(self.alpha)))

    def scaled(self, factor):
        return self.mapped(lambda plane: plane.repeat(factor, 0).repeat(factor, 1))

    def cropped(self, x, y, width, height):
        if width < 1 or height < 1:
            raise BakeError(f"a region of {width} x {height} is empty")
        region = Canvas.blank(self.palette, width, height)
        region.draw(self, -x, -y)
        return region

    def become(self, other):
        self.index, self.alpha = other.index, other.alpha

    def rgba(self):
        return np.dstack([self.palette.rgb[self.index] * self.painted[..., None], self.alpha])

    def holding(self, colours):
        """The mask of the texels painted in one of the colours."""
        return np.isin(self.index, [colour.index for colour in colours]) & self.painted

    def overlaps(self, shape, x, y):
        """For an array of that shape laid at x, y: pairs of slices, into this canvas and into the array."""
        height, width = shape
        top, bottom = max(y, 0), min(y + height, self.height)
        first = x % self.width - self.width * (width // self.width + 1)
        for start in range(first, self.width, self.width) if self.wraps else (x,):
            left, right = max(start, 0), min(start + width, self.width)
            if left < right and top < bottom:
                yield np.s_[top:bottom, left:right], np.s_[top - y : bottom - y, left - start : right - start]

    def spread(self, mask, x, y):
        """A mask laid at x, y, as a mask of the whole canvas."""
        whole = np.zeros(self.index.shape, bool)
        for here, there in self.overlaps(mask.shape, x, y):
            whole[here] |= mask[there]
        return whole

    def draw(self, patch, x, y, allowed=None):
        """Lays a canvas over this one, only where the mask `allowed` (of this canvas) is set."""
        for here, there in self.overlaps(patch.index.shape, x, y):
            index, alpha = self.index[here], self.alpha[here]
            new_index, new_alpha = patch.index[there], patch.alpha[there]
            touched = new_alpha > 0 if allowed is None else (new_alpha > 0) & allowed[here]
            blended = touched & (new_alpha < 255) & (alpha > 0)
            covered = touched & ~blended
            index[covered], alpha[covered] = new_index[covered], new_alpha[covered]
            if blended.any():
                above, below = new_alpha[blended] / 255, alpha[blended] / 255
                together = above + below * (1 - above)
                index[blended] = self.palette.mix(index[blended], new_index[blended], above / together)
                alpha[blended] = np.rint(together * 255)
