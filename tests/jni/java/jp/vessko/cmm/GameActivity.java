package jp.vessko.cmm;

/** The app's activity, as far as the game knows it. */
public final class GameActivity {
    public native void submitRankData();
    public native void onPostSnsClose();
    public native void onCloseAdsInterstitial();
    public native void addRewardPoints(boolean success, int points);
    public native void onShowVideoAds();
    public native void onCloseVideoAds();
    public native void onResultVideoAds(boolean success);
    public native void onResultDialog(int tag, boolean isOk);
    public native boolean getIsRemoveAds();
}
