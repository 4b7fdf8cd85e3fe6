#include "Classes/Layers/battle/GameTrainingMainLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/Utils/Utils.h"

namespace {

// In tiles.
constexpr double kLongestDistance = 9999;
constexpr double kMapPeriod = 50;  // The map looks the same every so many.
constexpr double kMapKeptBehind = 10;

}  // namespace

double GameTrainingMainLayer::getDistance() const {
    return std::clamp(getTilesWalked(), 0.0, kLongestDistance);
}

void GameTrainingMainLayer::updateView() {
    GameMainLayer::updateView();
    const double walked = getTilesWalked();

    // A pattern is one screen wide, and is placed when the hero comes within two screens of it.
    const double screen = Utils::pixelToTile(Utils::pixelToDot(Utils::getScreenSize().width));
    if (screen * (getPatternCnt() + 1) <= walked + 2 * screen) onAddStage(0);

    if (StageSprite* stage = getStageSprite(); stage && walked >= kMapKeptBehind) {
        stage->setPositionX(Utils::tileToPixel(std::floor((walked - kMapKeptBehind) / kMapPeriod) * kMapPeriod));
    }
}

void GameTrainingMainLayer::checkTimeout() {
    if (getTimeLeft() > 0) return GameMainLayer::checkTimeout();
    showClear();
    endGame(GameEndType::Cleared);
}
