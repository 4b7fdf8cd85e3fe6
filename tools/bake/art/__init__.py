"""The picture language of the .art files. See docs/assets.md."""

from .library import Library

__all__ = ["Library"]
