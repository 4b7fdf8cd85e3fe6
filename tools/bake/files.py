"""Reading sources and writing baked files."""

import os
from pathlib import Path

from .errors import BakeError

LANGUAGES = ("en", "ja")


def read_lines(path):
    """The lines of a UTF-8 source as (number, text), counted from 1."""
    try:
        data = Path(path).read_bytes()
        return list(enumerate(data.decode("utf-8").splitlines(), 1))
    except OSError as error:
        raise BakeError(error.strerror, path) from None
    except UnicodeDecodeError as error:
        raise BakeError("not UTF-8", path, data.count(b"\n", 0, error.start) + 1) from None


def write(path, data):
    """Writes bytes or text whole or not at all, leaves a file that already holds them alone, and returns its path."""
    path = Path(path)
    if isinstance(data, str):
        data = data.encode("utf-8")
    if not path.is_file() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(f".{path.name}.{os.getpid()}")
        draft.write_bytes(data)
        draft.replace(path)
    return path
