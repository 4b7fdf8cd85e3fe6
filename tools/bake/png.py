"""PNG encoding."""

import io

from PIL import Image


def encode(rgba):
    """The PNG file of a (height, width, 4) array of straight-alpha bytes."""
    stream = io.BytesIO()
    Image.fromarray(rgba).save(stream, "PNG")
    return stream.getvalue()
