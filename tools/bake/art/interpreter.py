"""Control flow: `let`, `for`, `each`, `if` and templates, the same at the top of a file and inside a picture."""

import re

from ..errors import BakeError
from .arguments import Arguments, split, unquote
from .scope import Scope
from .source import expand_braces, expand_range

DEEPEST_CALL = 40


class Interpreter:
    """Runs lines. A subclass gives meaning to every other keyword, in `perform`."""

    def __init__(self, library):
        self.library = library
        self._depth = 0

    def perform(self, line, scope):
        raise NotImplementedError

    def builtins(self):
        """The variables that even a template sees."""
        return {}

    def run(self, lines, scope):
        decided = None  # whether a branch of the `if` just above was taken
        for line in lines:
            with line.blamed():
                if line.keyword in ("if", "elif", "else"):
                    decided = self._branch(line, scope, False if line.keyword == "if" else decided)
                    continue
                decided = None
                if line.keyword == "let":
                    let(line, scope)
                elif line.keyword == "for":
                    self._for(line, scope)
                elif line.keyword == "each":
                    self._each(line, scope)
                elif line.keyword in self.library.templates:
                    self._call(line, scope)
                else:
                    self.perform(line, scope)

    def _branch(self, line, scope, decided):
        if decided is None:
            raise BakeError(f"'{line.keyword}' without an 'if'")
        if not decided and (line.keyword == "else" or scope.evaluate(scope.substitute(line.rest))):
            self.run(line.children, scope)
            return True
        return decided

    def _for(self, line, scope):
        words = split(scope.substitute(line.rest))
        if "in" not in words[1:]:
            raise BakeError("write 'for NAME in VALUES'")
        names, values = words[: words.index("in")], words[words.index("in") + 1 :]
        items = [item for word in values for item in _items(word, scope)]
        if len(items) % len(names):
            raise BakeError(f"{len(items)} values do not divide among {len(names)} names")
        rows = [items[start : start + len(names)] for start in range(0, len(items), len(names))]
        rows += [_row(row, names, scope) for row in line.children if row.keyword == "|"]
        body = [child for child in line.children if child.keyword != "|"]
        for row in rows:
            self.run(body, scope.child(zip(names, row)))

    def _each(self, line, scope):
        name = scope.substitute(line.rest).strip()
        if name not in self.library.tables:
            raise BakeError(f"unknown table '{name}'")
        table, home = self.library.tables[name]
        columns = table.rest.split()[1:]
        for row in table.children:
            self.run(line.children, scope.child(zip(columns, _row(row, columns, home))))

    def _call(self, line, scope):
        template, home = self.library.templates[line.keyword]
        inner, given = home.child(self.builtins()), Arguments(line, scope)
        for parameter in split(template.rest)[1:]:
            name, optional, default = parameter.partition("=")
            if name in given.options:
                inner.variables[name] = scope.settle(given.text(name))
            elif given.values or not optional:
                inner.variables[name] = scope.settle(given.word(name))
            else:
                inner.variables[name] = inner.settle(unquote(inner.substitute(default)))
        given.finish()
        if line.children:
            raise line.children[0].error(f"nothing belongs under '{line.keyword}'")
        if self._depth == DEEPEST_CALL:
            raise BakeError(f"'{line.keyword}' calls itself without end")
        self._depth += 1
        try:
            self.run(template.children, inner)
        except BakeError as error:
            raise BakeError(f"{error.message}\n  from {line.path}:{line.number}", error.path, error.line) from None
        finally:
            self._depth -= 1


def let(line, scope: Scope):
    match = re.fullmatch(r"([A-Za-z_]\w*) *= *(.+)", line.rest.strip())
    if not match:
        raise line.error("write 'let NAME = VALUE'")
    with line.blamed():
        scope.variables[match[1]] = scope.settle(unquote(scope.substitute(match[2])))


def _items(word, scope):
    """The values that one word of a `for` stands for."""
    if word.startswith('"'):
        return [unquote(word)]
    numbers = expand_range("..".join(scope.settle(end).split(".")[0] for end in word.split("..")))
    return numbers or [scope.settle(item) for item in expand_braces(word)]


def _row(line, columns, scope):
    with line.blamed():
        cells = [scope.settle(unquote(word)) for word in split(scope.substitute(line.rest))]
        if line.keyword != "|" or len(cells) != len(columns):
            raise BakeError(f"a row here is '|' and then {' '.join(columns)}")
        return cells
