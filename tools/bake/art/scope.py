"""Variables, arithmetic and `$` substitution."""

import ast
import math
import operator
import re
from functools import lru_cache

from ..errors import BakeError

NUMBER = re.compile(r"-?\d+(\.\d+)?")
VARIABLE = re.compile(r"\$(?:\{(\w+)\}|([A-Za-z_]\w*))", re.ASCII)

OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv,
    ast.Mod: operator.mod,
    ast.USub: operator.neg,
    ast.UAdd: operator.pos,
    ast.Not: operator.not_,
    ast.Eq: operator.eq,
    ast.NotEq: operator.ne,
    ast.Lt: operator.lt,
    ast.LtE: operator.le,
    ast.Gt: operator.gt,
    ast.GtE: operator.ge,
    ast.In: lambda item, items: item in items,
    ast.NotIn: lambda item, items: item not in items,
}


def _random(*seeds):
    """The same number from 0 up to 1 for the same seeds, on every machine."""
    state = 0x9E3779B9
    for seed in (*seeds, 0, 0):
        state = (state ^ state >> 15 ^ round(seed * 16)) * 0x2C1B3C6D & 0xFFFFFFFF
    return state / 2**32


FUNCTIONS = {
    "min": min,
    "max": max,
    "abs": abs,
    "round": lambda value: math.floor(value + 0.5),
    "sqrt": math.sqrt,
    "sin": lambda degrees: round(math.sin(math.radians(degrees)), 9),
    "cos": lambda degrees: round(math.cos(math.radians(degrees)), 9),
    "pick": lambda place, *items: items[int(place) % len(items)],
    "random": _random,
}


class Literal(str):
    """A word that stood in quotes, and so is never taken for arithmetic."""


class Scope:
    """The variables a line can see. Every value is kept as a word, so that `01` stays `01` in a name."""

    def __init__(self, variables=()):
        self.variables = dict(variables)

    def child(self, variables=()):
        return Scope({**self.variables, **dict(variables)})

    def substitute(self, text):
        """Replaces `$name`, `${name}`, `$(arithmetic)` and `$(arithmetic:02)`."""
        if "$" not in text:
            return text
        text = VARIABLE.sub(lambda match: self._word(match[1] or match[2]), text)
        while (start := text.rfind("$(")) >= 0:
            end = _closing(text, start + 1)
            formula, digits = re.fullmatch(r"(.*?)(?::(\d+))?", text[start + 2 : end]).groups()
            value = f"{self.whole(formula):0{int(digits)}d}" if digits else _spell(self.evaluate(formula))
            text = text[:start] + value + text[end + 1 :]
        return text

    def evaluate(self, formula):
        if NUMBER.fullmatch(formula):
            return _value(formula)
        try:
            return self._evaluate(_compile(formula))
        except (SyntaxError, TypeError, ValueError, KeyError, ArithmeticError):
            raise BakeError(f"cannot work out '{formula}'") from None

    def number(self, formula):
        value = self.evaluate(formula)
        if not isinstance(value, (int, float)):
            raise BakeError(f"'{formula}' is not a number")
        return value

    def whole(self, formula):
        return math.floor(self.number(formula))

    def settle(self, word):
        """What a variable given this word holds: the result if it is arithmetic, otherwise the word itself."""
        if isinstance(word, Literal) or NUMBER.fullmatch(word) or re.fullmatch(r"[\d_]+", word):
            return word
        try:
            return _spell(self.number(word))
        except BakeError:
            return word

    def _word(self, name):
        if name not in self.variables:
            raise BakeError(f"unknown variable '{name}'")
        return self.variables[name]

    def _evaluate(self, node):
        go = self._evaluate
        if isinstance(node, ast.Constant) and isinstance(node.value, str):
            return _value(node.value)
        if isinstance(node, ast.Constant) and math.isfinite(node.value):
            return node.value
        if isinstance(node, ast.Name):
            return _value(self._word(node.id))
        if isinstance(node, ast.Tuple):
            return [go(item) for item in node.elts]
        if isinstance(node, ast.BinOp):
            return OPERATORS[type(node.op)](go(node.left), go(node.right))
        if isinstance(node, ast.UnaryOp):
            return OPERATORS[type(node.op)](go(node.operand))
        if isinstance(node, ast.BoolOp):
            return (all if isinstance(node.op, ast.And) else any)(go(value) for value in node.values)
        if isinstance(node, ast.Compare):
            values = [go(side) for side in (node.left, *node.comparators)]
            return all(OPERATORS[type(test)](a, b) for test, a, b in zip(node.ops, values, values[1:]))
        if isinstance(node, ast.IfExp):
            return go(node.body if go(node.test) else node.orelse)
        if isinstance(node, ast.Call) and isinstance(node.func, ast.Name):
            return FUNCTIONS[node.func.id](*map(go, node.args))
        raise SyntaxError


@lru_cache(maxsize=None)
def _compile(formula):
    without_leading_zeros = re.sub(r'(?<![\w."])0+(?=\d)', "", formula.strip())
    return ast.parse(without_leading_zeros, mode="eval").body


def _value(word):
    match = NUMBER.fullmatch(word)
    return word if not match else float(word) if match[1] else int(word)


def _spell(value):
    return value if isinstance(value, str) else f"{value:.6f}".rstrip("0").rstrip(".")


def _closing(text, opening):
    depth = 0
    for place in range(opening, len(text)):
        depth += {"(": 1, ")": -1}.get(text[place], 0)
        if depth == 0:
            return place
    raise BakeError("'$(' is never closed")
