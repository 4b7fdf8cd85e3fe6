/*
 * Implements the OsUtils interface for Android, so that game code can make its requests without
 * knowing about Java. The using declarations keep the base class's other showDialog and
 * submitRankData overloads visible, which the overrides here would otherwise hide.
 */
#pragma once

#include "Classes/Utils/OsUtils.h"

/// The bridge on Android: each request is one static method of the app's Java class.
class AndroidUtils final : public OsUtils {
public:
    using OsUtils::showDialog;
    using OsUtils::submitRankData;

    bool isOsIos() override { return false; }
    // A fixed answer, like the one above; Java is not asked.
    bool isOsAmazon() override { return false; }
    // Stays within 0 to 2, whatever Java answers.
    int getNetworkState() override;
    void startGame() override;
    void endGame() override;
    void runExit() override;

    bool snsEnable() override { return true; }
    void postSns(const std::string& text, const std::string& imageFileName) override;
    void showRankView() override;
    // The last parameter is there to match the base signature and is not sent to Java.
    void submitRankData(const std::string& id, const std::string& value, int unused) override;
    void showStoreView() override;
    void showReviewView() override;

    void showRewardView() override;
    void showBanner() override;
    void hideBanner() override;
    void showMyBanner() override;
    void hideMyBanner() override;
    void showAdsResultBanner() override;
    void hideAdsResultBanner() override;
    void showAdsInterstitial() override;
    void precacheVideoAds() override;
    void showVideoAds() override;

    void sendAnalyticsScene(const std::string& screenName) override;
    void sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int value) override;

    void showToast(const std::string& text) override;
    void showDialog(const std::string& title, const std::string& message, const std::string& positive,
                    const std::string& negative, int tag) override;
    bool isGDPREEA() override;
    void showGDPRDialog() override;
};
