package jp.vessko.brontels;

import static harness.Calls.note;

/** An app with every method that the game calls. Each only notes that it was called. */
public final class Brontels {
    public static void startGame() { note(); }
    public static void endGame() { note(); }
    public static void showRankView() { note(); }
    public static void showStoreView() { note(); }
    public static void showReviewView() { note(); }
    public static void showRewardView() { note(); }
    public static void showBanner() { note(); }
    public static void hideBanner() { note(); }
    public static void showMyBanner() { note(); }
    public static void hideMyBanner() { note(); }
    public static void showAdsResultBanner() { note(); }
    public static void hideAdsResultBanner() { note(); }
    public static void showAdsInterstitial() { note(); }
    public static void precacheVideoAds() { note(); }
    public static void showVideoAds() { note(); }
    public static void showGDPRDialog() { note(); }
    public static void runExit() { note(); }

    public static void postSns(String text, String image) { note(text, image); }
    public static void submitRankData(String id, String value) { note(id, value); }
    public static void sendAnalyticsScene(String name) { note(name); }
    public static void showToast(String text) { note(text); }

    public static void sendAnalyticsEvent(String category, String action, String label, int value) {
        note(category, action, label, value);
    }

    public static void showDialog(String title, String message, String positive, String negative, int tag) {
        note(title, message, positive, negative, tag);
    }

    public static int getNetworkState() {
        note();
        return 2;
    }

    public static boolean isGDPREEA() {
        note();
        return true;
    }
}
