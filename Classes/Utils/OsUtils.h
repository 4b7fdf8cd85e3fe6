#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/Managers/ZQVGameManager.h"

/// What the Java side can report.
enum CallbackType {
    kCallbackCloseAdsInterstitial = 1,
    kCallbackShowVideoAds = 2,
    kCallbackCloseVideoAds = 3,
    kCallbackResultVideoAds = 4,
    kCallbackResultDialog = 5,
};

/// The bridge to the platform: every request the game makes of it, and the queue that brings its answers back to the
/// frame loop. Only the `reserve` operations may be called from another thread.
class OsUtils {
public:
    struct Insets {
        float top = 0, left = 0, bottom = 0, right = 0;
    };

    static OsUtils* sharedUtils();
    /// Guards the queue, and the game manager's record of who stopped the frame loop.
    static std::mutex& bridgeLock();

    virtual ~OsUtils() = default;

    // The device.
    virtual bool isOsIos() = 0;
    virtual bool isOsAmazon() = 0;
    /// 0, 1 or 2.
    virtual int getNetworkState() = 0;
    virtual Insets getSafeAreaInsets() { return {}; }
    bool isTablet();
    virtual void startGame() = 0;
    virtual void endGame() = 0;
    virtual void gotoTop() {}
    virtual void runExit() {}

    // Sharing, leaderboards and the store.
    virtual bool snsEnable() = 0;
    virtual void postSns(const std::string& /*text*/, const std::string& /*imageFileName*/) {}
    virtual void onPostSnsClose() {}
    /// Saves the running scene into the writable folder and returns the file's name; empty when it cannot be written.
    virtual std::string saveScreenShot();
    virtual void showRankView() = 0;
    virtual void submitRankData(const std::string& id, const std::string& value, int unused) = 0;
    void submitRankData(GameMode mode);
    virtual void showStoreView() = 0;
    virtual void showReviewView() = 0;

    // Advertisements.
    virtual void showRewardView() = 0;
    void addRewardPoints(bool /*success*/, int /*points*/) {}
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showMyBanner() = 0;
    virtual void hideMyBanner() = 0;
    virtual void showAdsResultBanner() = 0;
    virtual void hideAdsResultBanner() = 0;
    virtual void showAdsInterstitial();
    virtual void precacheVideoAds() = 0;
    virtual void showVideoAds() = 0;

    // Analytics.
    virtual void sendAnalyticsScene(const std::string& screenName) = 0;
    virtual void sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                    int value) = 0;

    // Dialogs. The answer comes back later, as a notification with the same tag.
    virtual void showToast(const std::string& /*text*/) {}
    virtual void showDialog(const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative, int tag) = 0;
    void showDialog(const std::string& title, const std::string& message, const std::string& button, int tag);
    virtual void showIdfaDialog(const std::function<void()>& /*onAnswered*/) {}
    virtual bool isGDPREEA() = 0;
    virtual void showGDPRDialog() = 0;

    // The queue.
    void reserveCallback(CallbackType type);
    void reserveResultVideoAds(bool success);
    void reserveResultDialog(std::int64_t tag, bool isOk);
    /// Has the next delivery submit the leaderboards: the records they are read from belong to the frame loop.
    void reserveSubmitRankData();
    /// Handles all that was queued, newest first. The running scene calls it once a frame.
    void invokeCallback();

    void onCloseAdsInterstitial();
    void onShowVideoAds();
    void onCloseVideoAds();
    void onResultVideoAds(bool success);
    void onResultDialog(std::int64_t tag, bool isOk);

private:
    /// An entry carries no values; it is delivered with those reported last.
    struct Pending {
        std::vector<CallbackType> callbackQueue;
        bool videoAdsSuccess = false;
        std::int64_t dialogTag = 0;
        bool dialogIsOk = false;
        bool submitsRankData = false;
    };

    void deliver(CallbackType type, const Pending& values);
    void restartIfAdClosed();

    Pending _pending;
    bool _isAdClosed = false;  ///< The latest word on an advertisement was that it closed.
};
