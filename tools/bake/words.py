"""Bakes the texts under assets/words into one language file for each language.

A source holds rooms and keys, and under each key the lines of every language:

    room 40 x 3
    STR_RST_LV %d:3
      en Tam is now level %d!
      ja タムはレベル%dになった！

The game never wraps a text, so whatever would not fit on screen is refused here.
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

from . import files, typeface
from .errors import BakeError
from .files import LANGUAGES

TEXT_HEIGHT = 14  # the size of the typeface that texts are shown in, in pixels

# The game's reader drops a whole line that holds one of these, even inside a text.
COMMENT_MARKERS = ("//", "/*", "*/")

ROOM = re.compile(r"room (?:free|(\d+) x (\d+))")
KEY = re.compile(r"((?:STR|FILE)_[A-Z0-9_]+)((?: +%[ds]:\d+)*)")
TEXT_LINE = re.compile(r"\s+(\S+) (.+)")
CONVERSION = re.compile(r"%.?")


@dataclass(frozen=True)
class Room:
    """The space a text has on screen; columns are half-width characters."""

    columns: int
    lines: int


@dataclass(frozen=True)
class Argument:
    """A value the game formats into a text, and the columns it takes at its widest."""

    conversion: str
    columns: int


@dataclass(frozen=True)
class Line:
    number: int
    text: str


@dataclass
class Entry:
    """A key with its lines in every language. It has no room when the platform does the wrapping."""

    key: str
    path: Path
    number: int
    room: Room | None
    arguments: list[Argument]
    lines: dict[str, list[Line]] = field(default_factory=lambda: {language: [] for language in LANGUAGES})


def bake(assets_dir, out_dir):
    entries = _load(assets_dir)
    return [files.write(out_dir / f"localized_{language}", _language_file(entries, language)) for language in LANGUAGES]


def glyphs_in_use(assets_dir):
    """The set of characters in the texts of every language, which the fonts must hold."""
    lines = (line for entry in _load(assets_dir) for language in LANGUAGES for line in entry.lines[language])
    return {glyph for line in lines for glyph in line.text}


def _language_file(entries, language):
    rows = []
    for entry in entries:
        text = "\\n".join(line.text for line in entry.lines[language])
        rows.append(f'"{entry.key}" = "{text}";\n')
    return "".join(rows)


def _load(assets_dir):
    entries = {}
    for path in sorted(assets_dir.glob("words/*.txt")):
        for entry in _parse(path):
            first = entries.setdefault(entry.key, entry)
            if first is not entry:
                raise BakeError(f"{entry.key} is already at {first.path.name}:{first.number}", path, entry.number)
            for language in LANGUAGES:
                _check_text(entry, language)
    return list(entries.values())


def _parse(path):
    entries = []
    room, room_declared = None, False
    for number, row in files.read_lines(path):
        row = row.rstrip(" \t")
        if not row or row.lstrip().startswith("#"):
            continue
        if match := ROOM.fullmatch(row):
            room = Room(int(match[1]), int(match[2])) if match[1] else None
            room_declared = True
        elif match := KEY.fullmatch(row):
            if not room_declared:
                raise BakeError("declare a room before the first key, such as 'room 40 x 3'", path, number)
            arguments = [Argument(word[:2], int(word[3:])) for word in match[2].split()]
            entries.append(Entry(match[1], path, number, room, arguments))
        elif entries and (match := TEXT_LINE.fullmatch(row)):
            language, text = match.groups()
            if language not in LANGUAGES:
                raise BakeError(f"unknown language '{language}'", path, number)
            entries[-1].lines[language].append(Line(number, _unquoted(text)))
        else:
            raise BakeError("expected a room, a key, or an indented language and text under a key", path, number)
    return entries


def _unquoted(text):
    """Quotes let a line be empty or keep spaces at its ends."""
    return text[1:-1] if len(text) >= 2 and text[0] == text[-1] == '"' else text


def _check_text(entry, language):
    def refuse(number, message):
        raise BakeError(f"{entry.key} ({language}): {message}", entry.path, number)

    lines, room = entry.lines[language], entry.room
    if not any(line.text for line in lines):
        refuse(entry.number, "the text is missing")
    if room and len(lines) > room.lines:
        refuse(lines[room.lines].number, f"{len(lines)} lines, but there is room for {room.lines}")

    # A text without arguments is never formatted, so "%%" would stay doubled on screen.
    found = [c for line in lines for c in CONVERSION.findall(line.text) if c != "%%" or not entry.arguments]
    declared = [argument.conversion for argument in entry.arguments]
    if found != declared:
        refuse(lines[0].number, f"conversions [{' '.join(found)}] differ from the key's [{' '.join(declared)}]")

    arguments = iter(entry.arguments)
    for line in lines:
        for marker in COMMENT_MARKERS:
            if marker in line.text:
                refuse(line.number, f"the game drops a text that holds the comment marker {marker}")
        if '"' in line.text or "\\" in line.text:
            refuse(line.number, "language files cannot escape a double quote or a backslash")
        try:
            typeface.load(TEXT_HEIGHT).line(line.text)
        except BakeError as error:
            refuse(line.number, error.message)
        columns = _columns(line.text, arguments)
        if room and columns > room.columns:
            refuse(line.number, f"the line is {columns} columns wide, but there is room for {room.columns}")


def _columns(text, arguments):
    """The line's width once formatted; takes from the iterator the arguments that it uses."""
    widest = CONVERSION.sub(lambda match: "%" if match[0] == "%%" else "0" * next(arguments).columns, text)
    return sum(1 if glyph.isascii() else 2 for glyph in widest)
