// The natives of harness.Probe.

#include <jni.h>

#include "Classes/Data/AppData.h"
#include "Classes/Utils/OsUtils.h"

extern "C" {

JNIEXPORT void JNICALL Java_harness_Probe_callEveryMethod(JNIEnv*, jclass) {
    // The four switches are turned on first, so that the calls below run with them set.
    AdsData* ads = AppData::sharedInstance()->getAdsData();
    ads->setRewardEnable(true);
    ads->setBannerEnable(true);
    ads->setResultBannerEnable(true);
    ads->setInterstitialEnable(true);

    OsUtils* bridge = OsUtils::sharedUtils();
    // One loop can make these calls because the methods share a signature; runExit comes last of
    // them.
    for (const auto call :
         {&OsUtils::startGame, &OsUtils::endGame, &OsUtils::showRankView, &OsUtils::showStoreView,
          &OsUtils::showReviewView, &OsUtils::showRewardView, &OsUtils::showBanner, &OsUtils::hideBanner,
          &OsUtils::showMyBanner, &OsUtils::hideMyBanner, &OsUtils::showAdsResultBanner, &OsUtils::hideAdsResultBanner,
          &OsUtils::showAdsInterstitial, &OsUtils::precacheVideoAds, &OsUtils::showVideoAds, &OsUtils::showGDPRDialog,
          &OsUtils::runExit}) {
        (bridge->*call)();
    }
    // These characters take two, three and four bytes in UTF-8, and Java holds the last as a
    // surrogate pair.
    bridge->postSns("é★🔨", "shot.jpg");
    bridge->submitRankData("board", "12", 99);
    bridge->sendAnalyticsScene("View");
    bridge->sendAnalyticsEvent("category", "action", "label", -7);
    // The length of 10 is given because a plain literal would end at the zero byte. The text also
    // stops two bytes into a three-byte character.
    bridge->showToast(std::string("nul\0 cut\xE3\x81", 10));
    bridge->showDialog("title", "message", "yes", "no", 5);
    bridge->showDialog("title", "message", "OK", 6);
}

JNIEXPORT jint JNICALL Java_harness_Probe_networkState(JNIEnv*, jclass) {
    return OsUtils::sharedUtils()->getNetworkState();
}

JNIEXPORT jboolean JNICALL Java_harness_Probe_isGdprArea(JNIEnv*, jclass) {
    return OsUtils::sharedUtils()->isGDPREEA();
}

}  // extern "C"
