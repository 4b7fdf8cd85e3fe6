#pragma once

#include "Classes/Data/BaseData.h"

/// The advertising settings. The game shows no advertisements, so every load turns their switches off; the rest is
/// carried from save to save.
class AdsData : public BaseData {
public:
    AdsData() : BaseData("adsData") {}

    void loadData() override;

    /// Turns off every switch but sharing.
    void removeAds();

    bool getBannerEnable() const { return _bannerEnable; }
    void setBannerEnable(bool value) { _bannerEnable = value; }
    const std::string& getBannerIds() const { return _bannerIds; }
    void setBannerIds(const std::string& value) { _bannerIds = value; }
    bool getResultBannerEnable() const { return _resultBannerEnable; }
    void setResultBannerEnable(bool value) { _resultBannerEnable = value; }
    bool getInterstitialEnable() const { return _interstitialEnable; }
    void setInterstitialEnable(bool value) { _interstitialEnable = value; }
    bool getRewardEnable() const { return _rewardEnable; }
    void setRewardEnable(bool value) { _rewardEnable = value; }
    bool getVideoEnable() const { return _videoEnable; }
    void setVideoEnable(bool value) { _videoEnable = value; }
    bool getSnsEnable() const { return _snsEnable; }
    void setSnsEnable(bool value) { _snsEnable = value; }
    double getLastVideoTime() const { return _lastVideoTime; }
    double getUpdateTime() const { return _updateTime; }

private:
    SavedFields savedFields() override;

    std::string _interstitialId;
    bool _bannerEnable = true;
    std::string _bannerIds = "2,6,5,16";
    bool _resultBannerEnable = true;
    bool _interstitialEnable = true;
    bool _rewardEnable = false;
    bool _videoEnable = true;
    double _lastVideoTime = 0;
    bool _snsEnable = true;  ///< Whether the status screen offers to share.
    double _updateTime = 0;
};
