"""How a shape or a stamp reaches the canvas: its paint, and the options that all of them share."""

import re

import numpy as np

from ..errors import BakeError
from . import masks, shading
from .canvas import Canvas

RELIGHT = re.compile(r"(lighter|darker)(\d?)")


class Brush:
    """Takes clip=, on=, dither=, alpha=, outline= and shadow= from a line."""

    def __init__(self, canvas, arguments):
        self._canvas, self._arguments, palette = canvas, arguments, canvas.palette
        self.allowed = np.ones(canvas.index.shape, bool)
        if clip := arguments.choice("clip", ("in", "out")):
            self.allowed &= canvas.painted == (clip == "in")
        if colours := arguments.text("on"):
            self.allowed &= canvas.holding(palette.colours(colours))
        self._open = self.allowed
        if (cover := arguments.number("dither")) is not None:
            self._open = self.allowed & (masks.thresholds(self.allowed.shape) < cover / 100)
        self._opacity = min(max(arguments.number("alpha", 100), 0), 100) / 100
        self._outline, self._shadow = (
            word and palette.colour(word) for word in (arguments.text("outline"), arguments.text("shadow"))
        )

    def lay(self, patch, x, y):
        """Draws a canvas."""
        if self._outline or self._shadow:
            body = np.pad(patch.painted, 2)
            edged = masks.grown(body) if self._outline else body
            if self._shadow:
                self._put(self._flat(masks.shifted(edged, 1, 1) & ~edged, self._shadow), x - 2, y - 2)
            if self._outline:
                self._put(self._flat(edged & ~body, self._outline), x - 2, y - 2)
        self._put(patch, x, y)

    def erase(self, mask, x, y):
        self._canvas.alpha[self._canvas.spread(mask, x, y) & self._open] = 0

    def paint(self, mask, x, y, paint):
        """Fills a mask with a colour, a shaded list of colours, `clear`, `lighter` or `darker`."""
        canvas = self._canvas
        if paint == "clear":
            self.erase(mask, x, y)
        elif relight := RELIGHT.fullmatch(paint):
            steps = int(relight[2] or 1) * (1 if relight[1] == "lighter" else -1)
            where = canvas.spread(mask, x, y) & self._open
            canvas.index[where] = canvas.palette.shifted(steps)[canvas.index[where]]
        else:
            self.lay(self._shaded(mask, x, y, canvas.palette.colours(paint)), x, y)

    def _shaded(self, mask, x, y, colours):
        arguments, canvas = self._arguments, self._canvas
        shade = shading.SHADES[arguments.choice("shade", shading.SHADES, "down")]
        wraps = canvas.wraps and mask.shape[1] == canvas.width
        settings = shading.Settings(arguments.numbers("size", (1, 2)), arguments.whole("seed", 0), wraps)
        if settings.size and min(settings.size) < 1:
            raise BakeError("size= is at least 1")
        blend = arguments.number("blend", 0) / 100
        if len(colours) == 1 or not mask.any():
            return self._flat(mask, colours[0])
        band = shade(mask, settings) * len(colours) + (masks.thresholds(mask.shape, x, y) - 0.5) * blend
        chosen = np.array(colours, np.uint8)[np.clip(np.floor(band), 0, len(colours) - 1).astype(int)]
        return Canvas(canvas.palette, chosen[..., 0], chosen[..., 1] * mask)

    def _flat(self, mask, colour):
        return Canvas.flat(self._canvas.palette, mask, colour)

    def _put(self, patch, x, y):
        if self._opacity < 1:
            patch = Canvas(patch.palette, patch.index, np.rint(patch.alpha * self._opacity).astype(np.uint8))
        self._canvas.draw(patch, x, y, self._open)
