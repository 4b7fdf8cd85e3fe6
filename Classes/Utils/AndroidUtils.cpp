/*
 * Passes the game's requests on to static methods of one Java class over JNI. The methods go
 * through callJava, which builds the signature from the C++ arguments, so their types and order
 * must match the Java method exactly. Several advert requests first ask AdsData whether they are
 * enabled, and do nothing when they are not.
 */
#include "Classes/Utils/AndroidUtils.h"

#include "Classes/Data/AdsData.h"
#include "Classes/Data/AppData.h"
#include "engine/platform/Platform.h"

namespace {

// JNI writes class names with slashes instead of dots. The name must follow the Java package and
// class if they are ever renamed.
constexpr char kJavaClass[] = "jp/vessko/brontels/Brontels";
constexpr int kHighestNetworkState = 2;

// The values are JNI's own type codes, so they can be appended to a signature as they are.
enum Returns : char { kVoid = 'V', kInt = 'I', kBoolean = 'Z' };

/// The JNI signature follows from the arguments and the result.
int callJava(const char* method, std::initializer_list<engine::JavaArgument> arguments = {}, Returns returns = kVoid) {
    std::string signature = "(";
    for (const auto& argument : arguments)
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    signature += {')', returns};
    // Callers use the result only for kInt and kBoolean methods.
    return engine::platform().java->callStatic({kJavaClass, method, signature, arguments});
}

const AdsData& ads() {
    return *AppData::sharedInstance()->getAdsData();
}

}  // namespace

int AndroidUtils::getNetworkState() {
    const int state = callJava("getNetworkState", {}, kInt);
    // An answer outside 0 to 2, such as -1 or 3, is reported as 0.
    return state >= 0 && state <= kHighestNetworkState ? state : 0;
}

void AndroidUtils::startGame() {
    callJava("startGame");
}

void AndroidUtils::endGame() {
    callJava("endGame");
}

void AndroidUtils::runExit() {
    callJava("runExit");
}

void AndroidUtils::postSns(const std::string& text, const std::string& imageFileName) {
    OsUtils::postSns(text, imageFileName);
    callJava("postSns", {text, imageFileName});
}

void AndroidUtils::showRankView() {
    callJava("showRankView");
}

// The third value stops here; Java receives the two strings alone.
void AndroidUtils::submitRankData(const std::string& id, const std::string& value, int /*unused*/) {
    callJava("submitRankData", {id, value});
}

void AndroidUtils::showStoreView() {
    callJava("showStoreView");
}

void AndroidUtils::showReviewView() {
    callJava("showReviewView");
}

void AndroidUtils::showRewardView() {
    if (ads().getRewardEnable()) callJava("showRewardView");
}

void AndroidUtils::showBanner() {
    if (ads().getBannerEnable()) callJava("showBanner");
}

// Hiding does not ask AdsData, so a banner already up can be taken down after banners are
// disabled.
void AndroidUtils::hideBanner() {
    callJava("hideBanner");
}

void AndroidUtils::showMyBanner() {
    callJava("showMyBanner");
}

void AndroidUtils::hideMyBanner() {
    callJava("hideMyBanner");
}

void AndroidUtils::showAdsResultBanner() {
    if (ads().getResultBannerEnable()) callJava("showAdsResultBanner");
}

void AndroidUtils::hideAdsResultBanner() {
    callJava("hideAdsResultBanner");
}

void AndroidUtils::showAdsInterstitial() {
    // Checked before the base call as well, so with interstitials disabled neither side acts.
    if (!ads().getInterstitialEnable()) return;
    OsUtils::showAdsInterstitial();
    callJava("showAdsInterstitial");
}

void AndroidUtils::precacheVideoAds() {
    callJava("precacheVideoAds");
}

void AndroidUtils::showVideoAds() {
    callJava("showVideoAds");
}

void AndroidUtils::sendAnalyticsScene(const std::string& screenName) {
    callJava("sendAnalyticsScene", {screenName});
}

void AndroidUtils::sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                      int value) {
    // Three strings and then an int; reordering them would change the signature and miss the Java
    // method.
    callJava("sendAnalyticsEvent", {category, action, label, value});
}

void AndroidUtils::showToast(const std::string& text) {
    callJava("showToast", {text});
}

void AndroidUtils::showDialog(const std::string& title, const std::string& message, const std::string& positive,
                              const std::string& negative, int tag) {
    callJava("showDialog", {title, message, positive, negative, tag});
}

bool AndroidUtils::isGDPREEA() {
    // The Java boolean arrives as an int, where anything but 0 means true.
    return callJava("isGDPREEA", {}, kBoolean) != 0;
}

void AndroidUtils::showGDPRDialog() {
    callJava("showGDPRDialog");
}
