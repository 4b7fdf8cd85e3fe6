#pragma once

#include <string>

#include "engine/scene/Scene.h"

/// Who may hold the frame loop stopped.
enum kControlType {
    kControlTypeNone = 0,
    kControlTypeBackground = 1,
    kControlTypeAds = 5,
};

enum GameMode : int { kGameModeStandard = 0 };

inline constexpr char kLeaderboardScoreAttack[] = "jp.vessko.brontels.scoreAttack";
inline constexpr char kLeaderboardDistance[] = "jp.vessko.brontels.scoreTotal";
inline constexpr char kLeaderboardMoney[] = "jp.vessko.brontels.moneyTotal";

/// The few things that belong to no one screen: the frame loop's owner, the leaderboards, the share text, scene
/// changes.
class ZQVGameManager {
public:
    static ZQVGameManager* sharedInstance();

    /// The first stop wins, and only its owner can start the loop again. Any thread may call these two.
    void stopAnimation(kControlType type);
    void startAnimation(kControlType type);

    GameMode getMode() const { return _mode; }
    void setMode(GameMode mode) { _mode = mode; }

    /// Sends each of the three leaderboards that has something to show.
    void submitRankData(GameMode mode);
    void showRankView();
    void showReviewView();
    /// From 1, the best, to 8; 0 in a mode without ranks.
    int getRank(GameMode mode, double score) const;
    int getRankByActiveMode(double score) const { return getRank(getMode(), score); }
    int updateOverScore() { return 0; }

    /// The text to share.
    std::string getScoreComment(bool withComment, bool withHash) const;

    engine::CrossFade getTransition(engine::Scene* scene) const { return {scene, 0}; }
    /// Replaces the running scene through that transition.
    void changeScene(engine::Scene* scene) const;
    /// The scale at which labels come out the size they were designed.
    float getScale() const;

private:
    kControlType _controlType = kControlTypeNone;
    bool _isAnimating = true;
    GameMode _mode = kGameModeStandard;
};
