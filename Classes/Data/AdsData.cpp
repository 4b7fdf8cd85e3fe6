/*
 * Ties the advertising settings to their save keys and, after each load, switches advertisements
 * off again whatever the save held.
 */
#include "Classes/Data/AdsData.h"

BaseData::SavedFields AdsData::savedFields() {
    return {
        {"bannerEnable", &_bannerEnable},
        {"bannerIds", &_bannerIds},
        {"resultBannerEnable", &_resultBannerEnable},
        {"interstitialEnable", &_interstitialEnable},
        {"interstitialId", &_interstitialId},
        {"videoEnable", &_videoEnable},
        {"lastVideoTime", &_lastVideoTime},
        {"rewardEnable", &_rewardEnable},
        {"snsEnable", &_snsEnable},
        {"updateTime", &_updateTime},
    };
}

void AdsData::loadData() {
    BaseData::loadData();
    // Has to follow the base load, which would otherwise put the saved switches back.
    removeAds();
}

void AdsData::removeAds() {
    _bannerEnable = _resultBannerEnable = _interstitialEnable = _rewardEnable = _videoEnable = false;
}
