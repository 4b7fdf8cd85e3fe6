package harness;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the game has called, each as "method[argument, ...]". */
public final class Calls {
    private static final List<String> noted = new ArrayList<>();

    /** Makes every method throw. */
    static boolean areFailing = false;

    /** Notes a call of the method that calls this. */
    public static void note(Object... arguments) {
        noted.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
        if (areFailing) throw new IllegalStateException("out of order");
    }

    /** The calls since they were last taken. */
    static List<String> take() {
        List<String> calls = List.copyOf(noted);
        noted.clear();
        return calls;
    }
}
