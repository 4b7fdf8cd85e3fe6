"""The words after a line's keyword: values in order, then `name=value` options."""

import re

from ..errors import BakeError
from .scope import Literal

WORD = re.compile(r'(?:"[^"]*"|[^\s"])+')
OPTION = re.compile(r"(\w+|[^\s\"])=(?!=)(.*)")


def split(text):
    """Words, still in their quotes."""
    if text.count('"') % 2:
        raise BakeError("a quote is never closed")
    return WORD.findall(text)


def unquote(word):
    return Literal(word[1:-1]) if len(word) > 1 and word[0] == word[-1] == '"' else word


class Arguments:
    """Hands out a line's words, and complains about those that are missing or that nobody took."""

    def __init__(self, line, scope):
        self.line, self.scope = line, scope
        self.values, self.options = [], {}
        for word in split(scope.substitute(line.rest)):
            option = OPTION.fullmatch(word)
            if option:
                self.options[option[1]] = unquote(option[2])
            else:
                self.values.append(unquote(word))

    def word(self, what):
        if not self.values:
            raise BakeError(f"'{self.line.keyword}' needs {what}")
        return self.values.pop(0)

    def wholes(self, names):
        """The next values as whole numbers, one for each of the space-separated names."""
        return [self.scope.whole(self.word(name)) for name in names.split()]

    def place(self):
        """An X Y that may be left out for 0 0."""
        return self.wholes("X Y") if self.values else (0, 0)

    def points(self, least):
        """Every value but the last, as X Y pairs; `3,4` reads like `3 4`."""
        numbers = [number for word in self.values[:-1] for number in self._list(word)]
        del self.values[:-1]
        if len(numbers) % 2 or len(numbers) < 2 * least:
            raise BakeError(f"'{self.line.keyword}' needs {least} or more X Y pairs, then a paint")
        return list(zip(numbers[::2], numbers[1::2]))

    def text(self, name, default=None):
        return self.options.pop(name, default)

    def choice(self, name, choices, default=None):
        value = self.options.pop(name, default)
        if value is not default and value not in choices:
            raise BakeError(f"{name}= is one of {', '.join(choices)}, not '{value}'")
        return value

    def number(self, name, default=None):
        return self.scope.number(self.options.pop(name)) if name in self.options else default

    def whole(self, name, default=None, least=None):
        value = self.scope.whole(self.options.pop(name)) if name in self.options else default
        if least is not None and value is not None and value < least:
            raise BakeError(f"{name}= is at least {least}")
        return value

    def numbers(self, name, counts, default=None):
        """An option like `crop=0,0,8,8`, holding one of `counts` whole numbers."""
        if name not in self.options:
            return default
        numbers = self._list(self.options.pop(name))
        if len(numbers) not in counts:
            raise BakeError(f"{name}= takes {' or '.join(map(str, counts))} numbers")
        return numbers

    def finish(self):
        for word in (*self.values, *(f"{name}=" for name in self.options)):
            raise BakeError(f"'{self.line.keyword}' has no use for '{word}'")

    def _list(self, word):
        value = self.scope.evaluate(word)
        items = value if isinstance(value, list) else [value]
        if any(isinstance(item, (str, list)) for item in items):
            raise BakeError(f"'{word}' is not a number")
        return [int(item // 1) for item in items]
