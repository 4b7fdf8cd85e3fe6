package harness;

/** Asks the game's bridge directly. Only the probe library has these. */
final class Probe {
    static native void callEveryMethod();

    static native int networkState();

    static native boolean isGdprArea();
}
