"""Reads an .art file into a tree of lines: a line's children are the lines indented under it."""

import re
from contextlib import contextmanager

from ..errors import BakeError
from ..files import read_lines

UP_TO_COMMENT = re.compile(r'(?:[^"#]|"[^"]*"?)*')
INNERMOST_BRACES = re.compile(r"\{([^{}]*)\}")


class Line:
    def __init__(self, path, number, indent, text):
        self.path, self.number, self.indent, self.text = path, number, indent, text
        self.keyword, _, self.rest = text.partition(" ")
        self.children = []

    def error(self, message):
        return BakeError(message, self.path, self.number)

    @contextmanager
    def blamed(self):
        """Gives this line's place to an error that has none yet."""
        try:
            yield
        except BakeError as error:
            if error.path is None:
                raise self.error(error.message) from None
            raise


def parse(path):
    """The file's top-level lines."""
    root = Line(path, 0, -1, "")
    open_lines = [root]
    for number, raw in read_lines(path):
        text = UP_TO_COMMENT.match(raw)[0].rstrip()
        if not text:
            continue
        line = Line(path, number, len(text) - len(text.lstrip(" ")), text.lstrip(" "))
        if "\t" in text:
            raise line.error("use spaces, not tabs")
        while open_lines[-1].indent >= line.indent:
            open_lines.pop()
        siblings = open_lines[-1].children
        if siblings and siblings[0].indent != line.indent:
            raise line.error("this line is indented unlike its neighbours")
        siblings.append(line)
        open_lines.append(line)
    return root.children


def expand_braces(word):
    """The names a shell would make of `a_{u,d}`, `{01..20}` and `{01..46..3}`, in order and without repeats."""
    match = INNERMOST_BRACES.search(word)
    if not match:
        return [word]
    items = expand_range(match[1]) or match[1].split(",")
    names = (name for item in items for name in expand_braces(word[: match.start()] + item + word[match.end() :]))
    return list(dict.fromkeys(names))


def expand_range(word):
    """The numbers of `FIRST..LAST` or `FIRST..LAST..STEP` as words, keeping leading zeros; None for anything else."""
    match = re.fullmatch(r"(-?\d+)\.\.(-?\d+)(?:\.\.-?([1-9]\d*))?", word)
    if not match:
        return None
    first, last, step = int(match[1]), int(match[2]), int(match[3] or 1)
    digits = len(match[1]) if match[1].startswith("0") else 1
    way = 1 if last >= first else -1
    return [f"{number:0{digits}d}" for number in range(first, last + way, step * way)]
