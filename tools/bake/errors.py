"""The one error the baker reports."""


class BakeError(Exception):
    """A mistake in a source. It stops the build, printed the way compilers print theirs."""

    def __init__(self, message, path=None, line=None):
        super().__init__(message, path, line)
        self.message, self.path, self.line = message, path, line

    def __str__(self):
        place = "".join(f"{part}:" for part in (self.path, self.line) if part is not None)
        return f"{place} error: {self.message}".lstrip()
