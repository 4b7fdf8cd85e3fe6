"""Geometry on masks: arrays of booleans, row by row."""

import numpy as np

SIDES = [(1, 0), (-1, 0), (0, 1), (0, -1)]
CORNERS = [(1, 1), (-1, 1), (1, -1), (-1, -1)]


def shifted(mask, dx, dy, wraps=False, beyond=False):
    """The mask moved right and down; `beyond` is what comes in from outside."""
    height, width = mask.shape
    rows, columns = np.arange(height) - dy, np.arange(width) - dx
    inside = ((rows >= 0) & (rows < height))[:, None] & (wraps | ((columns >= 0) & (columns < width)))
    return np.where(inside, mask[rows % height][:, columns % width], beyond)


def grown(mask, steps=1, corners=False, wraps=False):
    for _ in range(steps):
        neighbours = [shifted(mask, dx, dy, wraps) for dx, dy in SIDES + CORNERS * corners]
        mask = np.logical_or.reduce([mask, *neighbours])
    return mask


def depth(mask, most, wraps=False):
    """How many texels each one lies inside the mask, from 1 at its edge up to `most`."""
    total = np.zeros(mask.shape)
    for step in range(most):
        if not mask.any():
            break
        total += mask
        mask = np.logical_and.reduce([mask, *(shifted(mask, *way, wraps) for way in SIDES + CORNERS * (step % 2))])
    return total


def bounds(mask):
    """x, y, width and height of what is set; None if nothing is."""
    columns, rows = np.flatnonzero(mask.any(axis=0)), np.flatnonzero(mask.any(axis=1))
    if not len(rows):
        return None
    return int(columns[0]), int(rows[0]), int(columns[-1] - columns[0]) + 1, int(rows[-1] - rows[0]) + 1


def thresholds(shape, x=0, y=0):
    """The 4 x 4 ordered-dither pattern, between 0 and 1, for an array that lies at x, y."""
    pattern = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
    return pattern[(np.arange(shape[0]) + y) % 4][:, (np.arange(shape[1]) + x) % 4]


def rounded_box(width, height, radius):
    radius = min(radius, width / 2, height / 2)
    rows, columns = np.ogrid[:height, :width]
    dx = np.maximum(radius - np.minimum(columns + 0.5, width - columns - 0.5), 0)
    dy = np.maximum(radius - np.minimum(rows + 0.5, height - rows - 0.5), 0)
    return (dx == 0) | (dy == 0) | (np.hypot(dx, dy) <= radius - 0.3)


def ellipse(width, height):
    rows, columns = np.ogrid[:height, :width]
    # A little is shaved off each radius, or small circles would come out square.
    return np.hypot((2 * columns + 1 - width) / (width - 0.2), (2 * rows + 1 - height) / (height - 0.2)) <= 1


def segment(start, end):
    """The texels of a one-texel line."""
    (x0, y0), (x1, y1) = start, end
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    return [
        (x0 + (2 * (x1 - x0) * step + steps) // (2 * steps), y0 + (2 * (y1 - y0) * step + steps) // (2 * steps))
        for step in range(steps + 1)
    ]


def path(points):
    """The texels of one-texel lines from point to point."""
    return [points[0]] + [texel for a, b in zip(points, points[1:]) for texel in segment(a, b)[1:] if a != b]


def spline(points, closed=False):
    """The texels of a smooth (Catmull-Rom) line through the points, without doubled corners."""
    knots = np.array([points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]], float)
    samples = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        t = np.linspace(0, 1, int(np.abs(c - b).sum()) * 2 + 2)[:, None]
        curve = b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
        samples += map(tuple, np.floor(curve + 0.5).astype(int).tolist())
    texels = []
    for x, y in path(samples):
        if len(texels) > 1 and abs(texels[-2][0] - x) == abs(texels[-2][1] - y) == 1:
            texels.pop()
        texels.append((x, y))
    return texels


def stroke(texels, first_width=1, last_width=1):
    """Mask, x and y of a round brush drawn along texels, its width changing evenly."""
    reach = max(first_width, last_width)
    left, top = np.min(texels, axis=0) - reach
    right, bottom = np.max(texels, axis=0) + reach + 1
    mask = np.zeros((bottom - top, right - left), bool)
    brushes = {size: ellipse(size, size) for size in range(min(first_width, last_width), reach + 1)}
    for (x, y), size in zip(texels, np.rint(np.linspace(first_width, last_width, len(texels))).astype(int)):
        x, y = x - left - (size - 1) // 2, y - top - (size - 1) // 2
        mask[y : y + size, x : x + size] |= brushes[size]
    return mask, int(left), int(top)


def enclosed(corners):
    """Mask, x and y of a polygon, its edges included."""
    mask, left, top = stroke(path([*corners, corners[0]]))
    rows, columns = np.ogrid[top : top + mask.shape[0], left : left + mask.shape[1]]
    inside = np.zeros(mask.shape, bool)
    for (x0, y0), (x1, y1) in zip(corners, [*corners[1:], corners[0]]):
        if y0 != y1:
            inside ^= ((y0 > rows) != (y1 > rows)) & (columns < x0 + (rows - y0) * (x1 - x0) / (y1 - y0))
    return mask | inside, left, top
