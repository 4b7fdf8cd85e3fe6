package harness;

/** A GL context without a display, current on the thread that creates it. */
final class Surface {
    /** Destroys the one before, with all that was on it. */
    static native void create(int width, int height);

    /** The pixels of a strip that begins at x. */
    static native int[] read(int x, int width, int height);
}
