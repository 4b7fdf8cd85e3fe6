package jp.vessko.engine;

/**
 * How an app runs the game after loading libbrontels.so. Call everything on the one thread that has the OpenGL ES 2.0
 * context, whose surface needs a stencil buffer.
 */
public final class Renderer {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private Renderer() {}

    /** Call before the first surface; later calls are ignored. The language is a two-letter code. */
    public static native void nativeConfigure(String assetDir, String writableDir, String language);

    /** A new surface, in pixels. The first launches the game; a later one rebuilds what the lost context held. */
    public static native void nativeInit(int width, int height);

    public static native void nativeResize(int width, int height);

    /** Runs and draws one frame. Call it 60 times a second. */
    public static native void nativeRender();

    /** One of the TOUCH_ phases for a finger, in the surface's pixels from its top left. */
    public static native void nativeTouch(int phase, int finger, float x, float y);

    public static native void nativeBack();

    /** The app goes to the background, and saves. */
    public static native void nativePause();

    public static native void nativeResume();
}
