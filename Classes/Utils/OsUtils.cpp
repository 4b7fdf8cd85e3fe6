/*
 * Carries reports from the Java side to the frame loop. The reserve operations note a report in
 * _pending under bridgeLock, from whichever thread they run on. Once a frame invokeCallback takes
 * a copy, empties the queue and passes each entry through deliver to its handler. The handlers
 * stop or start the loop through the game manager, post notifications and send analytics.
 */
#include "Classes/Utils/OsUtils.h"

#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/AndroidUtils.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/NotificationValues.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kPhoneHeight = 480;
constexpr char kScreenShotFile[] = "screenshot.jpg";

const char* toText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

OsUtils* OsUtils::sharedUtils() {
    static OsUtils* const instance = new AndroidUtils;
    return instance;
}

// The mutex is not recursive, so whoever holds it must let go before calling anything that takes
// it again.
std::mutex& OsUtils::bridgeLock() {
    static std::mutex lock;
    return lock;
}

bool OsUtils::isTablet() {
    return Utils::getScreenSize().height < kPhoneHeight;
}

// Draws the running scene a second time, into an off-screen target. The name is fixed and comes
// back without its folder.
std::string OsUtils::saveScreenShot() {
    RenderTarget target(Utils::getScreenSize());
    target.capture(Utils::getScreenSize(), [](Renderer& renderer) { Director::instance().drawScene(renderer); });
    const WriteResult result = target.readPixels().saveJpeg(files::writableFolder() + kScreenShotFile);
    if (result) return kScreenShotFile;
    engine::log("Cannot write %s: %s", kScreenShotFile, result.error);
    return {};
}

void OsUtils::submitRankData(GameMode mode) {
    ZQVMainManager::getGameManager()->submitRankData(mode);
}

void OsUtils::showAdsInterstitial() {
    ZQVMainManager::getGameManager()->stopAnimation(kControlTypeAds);
}

// The single button goes into the negative place, and the positive text stays empty.
void OsUtils::showDialog(const std::string& title, const std::string& message, const std::string& button, int tag) {
    showDialog(title, message, "", button, tag);
}

void OsUtils::reserveCallback(CallbackType type) {
    const bool closesAd = type == kCallbackCloseAdsInterstitial || type == kCallbackCloseVideoAds;
    {
        const std::lock_guard lock(bridgeLock());
        _pending.callbackQueue.push_back(type);
        // Only a showing or a closing changes this; results and dialogs leave it as it was.
        if (closesAd || type == kCallbackShowVideoAds) _isAdClosed = closesAd;
    }
    // A stopped loop delivers nothing, so this cannot wait for the delivery.
    if (closesAd) ZQVMainManager::getGameManager()->startAnimation(kControlTypeAds);
}

void OsUtils::reserveResultVideoAds(bool success) {
    const std::lock_guard lock(bridgeLock());
    // Value and entry are set under one lock, so a delivery cannot take the entry without its
    // value.
    _pending.videoAdsSuccess = success;
    _pending.callbackQueue.push_back(kCallbackResultVideoAds);
}

void OsUtils::reserveResultDialog(std::int64_t tag, bool isOk) {
    const std::lock_guard lock(bridgeLock());
    _pending.dialogTag = tag;
    _pending.dialogIsOk = isOk;
    _pending.callbackQueue.push_back(kCallbackResultDialog);
}

void OsUtils::reserveSubmitRankData() {
    const std::lock_guard lock(bridgeLock());
    // A flag rather than an entry, so several requests before one delivery submit only once.
    _pending.submitsRankData = true;
}

void OsUtils::invokeCallback() {
    std::unique_lock lock(bridgeLock());
    // The handlers work from a copy, because restartIfAdClosed takes the lock again during the
    // delivery. Whatever is reserved meanwhile waits for the next call.
    const Pending taken = _pending;
    // The reported values are kept, so an entry queued through reserveCallback alone is delivered
    // with the last ones.
    _pending.callbackQueue.clear();
    _pending.submitsRankData = false;
    lock.unlock();

    if (taken.submitsRankData) submitRankData(kGameModeStandard);
    for (auto type = taken.callbackQueue.rbegin(); type != taken.callbackQueue.rend(); ++type) deliver(*type, taken);
}

void OsUtils::deliver(CallbackType type, const Pending& values) {
    switch (type) {
        case kCallbackCloseAdsInterstitial:
            onCloseAdsInterstitial();
            engine::log("invokeCallback: onCloseAdsInterstitial");
            break;
        case kCallbackShowVideoAds:
            onShowVideoAds();
            engine::log("invokeCallback: onShowVideoAds");
            // This must follow onShowVideoAds, which stops the loop. If showing and closing are
            // queued in one frame, the closing is handled first and starts the loop, the showing
            // then stops it, and this call starts it again.
            restartIfAdClosed();
            break;
        case kCallbackCloseVideoAds:
            onCloseVideoAds();
            engine::log("invokeCallback: onCloseVideoAds");
            break;
        case kCallbackResultVideoAds:
            onResultVideoAds(values.videoAdsSuccess);
            engine::log("invokeCallback: onResultVideoAds: %s", toText(values.videoAdsSuccess));
            break;
        case kCallbackResultDialog:
            onResultDialog(values.dialogTag, values.dialogIsOk);
            engine::log("invokeCallback: onResultDialog");
            break;
    }
}

/// A video can be over before its "shown" is handled. Its closing has then come and gone, and nothing else would ever
/// restart the loop.
void OsUtils::restartIfAdClosed() {
    // Only the flag is read under the lock, which also guards the manager's own record and so is
    // released before the manager is called.
    std::unique_lock lock(bridgeLock());
    const bool isAdClosed = _isAdClosed;
    lock.unlock();
    if (isAdClosed) ZQVMainManager::getGameManager()->startAnimation(kControlTypeAds);
}

void OsUtils::onCloseAdsInterstitial() {
    // For a queued closing this is the second start, after the one in reserveCallback.
    ZQVMainManager::getGameManager()->startAnimation(kControlTypeAds);
    NotificationCenter::instance().post(kNotificationCloseInterstitialAds);
}

void OsUtils::onShowVideoAds() {
    NotificationCenter::instance().post(kNotificationStartVideoAds);
    ZQVMainManager::getGameManager()->stopAnimation(kControlTypeAds);
    sendAnalyticsEvent("VideoAds", "Show", "Show", 0);
}

void OsUtils::onCloseVideoAds() {
    ZQVMainManager::getGameManager()->startAnimation(kControlTypeAds);
    NotificationCenter::instance().post(kNotificationCloseVideoAds);
}

void OsUtils::onResultVideoAds(bool success) {
    auto* value = make<NotificationVideoAdsValue>();
    // The value object begins as a success, so a failure has to be set before it is posted.
    value->setSuccess(success);
    NotificationCenter::instance().post(kNotificationResultVideoAds, value);
    sendAnalyticsEvent("VideoAds", "Show", success ? "Success" : "Error", 0);
}

void OsUtils::onResultDialog(std::int64_t tag, bool isOk) {
    auto* value = make<NotificationDialogValue>();
    value->setTag(tag);
    value->setIsOk(isOk ? 1 : 0);
    engine::log("onResultDialog(%ld, %s)", tag, toText(isOk));
    NotificationCenter::instance().post(kNotificationResultDialog, value);
}
