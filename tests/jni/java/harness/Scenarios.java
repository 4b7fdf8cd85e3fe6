package harness;

import java.io.File;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.List;
import jp.vessko.cmm.GameActivity;
import jp.vessko.engine.Renderer;

/** Runs the game as a phone would. Arguments: the scenario, the game's library, the surface's library, the assets. */
public final class Scenarios {
    private static final int WIDTH = 320;
    private static final int HEIGHT = 480;
    private static final int EXIT_DIALOG = 10001;

    private final GameActivity activity = new GameActivity();
    private final String assets;
    private final File saves;

    private Scenarios(String assets, File saves) {
        this.assets = assets;
        this.saves = saves;
    }

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        System.load(arguments[2]);
        File saves = Files.createTempDirectory("brontels-test-").toFile();
        try {
            Scenarios.class.getDeclaredMethod(arguments[0]).invoke(new Scenarios(arguments[3], saves));
        } finally {
            Arrays.stream(saves.listFiles()).forEach(File::delete);
            saves.delete();
        }
    }

    void play() throws Exception {
        Files.writeString(new File(saves, "data_1.plist").toPath(),
                "<plist><dict><key>moneyData_totalAmount</key><string>70</string></dict></plist>");

        // Whatever comes before the launch is harmless, and what is queued waits for it.
        Renderer.nativePause();
        Renderer.nativeResume();
        Renderer.nativeBack();
        Renderer.nativeRender();
        onAnotherThread(activity::submitRankData);
        expect(List.of(), Calls.take());
        launch();
        expect(true, Calls.take().containsAll(List.of("hideBanner[]", "sendAnalyticsScene[TopView]")));
        expect(List.of("submitRankData[jp.vessko.brontels.moneyTotal, 70]"), frame());
        int[] title = Surface.read(0, WIDTH, HEIGHT);
        expect(true, Arrays.stream(title).distinct().count() > 8);

        Renderer.nativeBack();
        expect(true, Calls.take().get(0).matches("showDialog\\[.*\\p{IsHiragana}.*, 10001]"));
        onAnotherThread(() -> activity.onResultDialog(EXIT_DIALOG, false));
        expect(List.of(), frame());
        onAnotherThread(() -> activity.onResultDialog(EXIT_DIALOG, true));
        expect(List.of("runExit[]"), frame());

        onAnotherThread(activity::onShowVideoAds);
        expect(List.of("sendAnalyticsEvent[VideoAds, Show, Show, 0]"), frame());
        for (Runnable closing : List.<Runnable>of(activity::onCloseVideoAds, activity::onCloseAdsInterstitial)) {
            onAnotherThread(() -> activity.onResultVideoAds(true));
            expect(List.of(), frame());
            onAnotherThread(closing);
            expect(List.of("sendAnalyticsEvent[VideoAds, Show, Success, 0]"), frame());
            activity.onShowVideoAds();
            frame();
        }
        activity.onCloseVideoAds();
        activity.onPostSnsClose();
        activity.addRewardPoints(true, 5);
        expect(true, activity.getIsRemoveAds());
        expect(List.of(), frame());

        // Away and back, to a second surface that then turns out wider.
        Renderer.nativePause();
        expect(true, new File(saves, "data_1_bk.plist").exists());
        Surface.create(2 * WIDTH, HEIGHT);
        Renderer.nativeInit(WIDTH, HEIGHT);
        Renderer.nativeResize(2 * WIDTH, HEIGHT);
        Renderer.nativeResume();
        expect(List.of(), frame());
        expect(true, Arrays.equals(title, Surface.read(WIDTH / 2, WIDTH, HEIGHT)));

        // The leaderboard button, counted from the surface's top left.
        for (int phase : new int[] {-1, 4, Renderer.TOUCH_BEGAN, Renderer.TOUCH_MOVED, Renderer.TOUCH_ENDED}) {
            Renderer.nativeTouch(phase, 3, WIDTH / 2 + 132, HEIGHT - 83);
        }
        expect("showRankView[]", Calls.take().get(0));
    }

    void missingMethods() {
        launch();
        Renderer.nativeBack();
        frame();
        expect(true, Arrays.stream(Surface.read(0, WIDTH, HEIGHT)).distinct().count() > 8);
    }

    void everyMethod() {
        launch();
        Calls.take();
        List<String> all = List.of("startGame[]", "endGame[]", "showRankView[]", "showStoreView[]", "showReviewView[]",
                "showRewardView[]", "showBanner[]", "hideBanner[]", "showMyBanner[]", "hideMyBanner[]",
                "showAdsResultBanner[]", "hideAdsResultBanner[]", "showAdsInterstitial[]", "precacheVideoAds[]",
                "showVideoAds[]", "showGDPRDialog[]", "runExit[]", "postSns[é★🔨, shot.jpg]",
                "submitRankData[board, 12]", "sendAnalyticsScene[View]",
                "sendAnalyticsEvent[category, action, label, -7]", "showToast[nul\0 cut\uFFFD\uFFFD]",
                "showDialog[title, message, yes, no, 5]", "showDialog[title, message, , OK, 6]");
        Probe.callEveryMethod();
        expect(all, Calls.take());
        expect(2, Probe.networkState());
        expect(true, Probe.isGdprArea());

        // An exception stays on the native side, and its call gives nothing.
        Calls.take();
        Calls.areFailing = true;
        Probe.callEveryMethod();
        expect(all, Calls.take());
        expect(0, Probe.networkState());
        expect(false, Probe.isGdprArea());
    }

    private void launch() {
        Surface.create(WIDTH, HEIGHT);
        Renderer.nativeConfigure(assets, saves.getPath(), "ja");
        Renderer.nativeInit(WIDTH, HEIGHT);
    }

    /** Runs a frame and gives the calls made in it. */
    private static List<String> frame() {
        Renderer.nativeRender();
        return Calls.take();
    }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
