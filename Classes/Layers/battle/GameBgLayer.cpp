/*
 * Shows a still picture behind two planes that scroll at different shares of the camera's
 * movement, which gives depth. Each plane holds the same picture twice, side by side, and only the
 * plane moves. setQuestId swaps the pictures without rebuilding the nodes.
 */
#include "Classes/Layers/battle/GameBgLayer.h"

#include <cmath>

#include "Classes/Utils/Utils.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

enum Tag { kFarTag, kMiddleTag, kNearTag };

/// In design pixels.
constexpr int kPictureWidth = 320;

}  // namespace

bool GameBgLayer::init(int questId) {
    _far = addChild(Sprite::create(), kFarTag, kFarTag);
    _far->setScale(Utils::getPixelPerDot());
    _far->setPosition(Utils::getCenterPos());
    _middleSprArr = addPlane(kMiddleTag);
    _nearSprArr = addPlane(kNearTag);
    setQuestId(questId);
    return true;
}

GameBgLayer::Pair GameBgLayer::addPlane(int tag) {
    Pair pair{};
    Node* plane = addChild(BatchNode::create(pair.size()), tag, tag);
    for (Sprite*& sprite : pair) {
        sprite = plane->addChild(Sprite::create());
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(Utils::getPixelPerDot());
    }
    // The second copy begins where the first ends, so a plane shifted left by up to 319 pixels
    // still fills a 320-pixel screen.
    pair.back()->setPositionX(kPictureWidth);
    return pair;
}

void GameBgLayer::setQuestId(int questId) {
    _questId = questId;
    for (const int tag : {kFarTag, kMiddleTag, kNearTag}) getChildByTag(tag)->setVisible(questId >= 0);
    if (questId < 0) return;

    const auto picture = [questId](int number) { return format("game_bg_%02d_%02d.png", questId, number); };
    _far->setFrame(picture(1));
    for (Sprite* sprite : _middleSprArr) sprite->setFrame(picture(2));
    for (Sprite* sprite : _nearSprArr) sprite->setFrame(picture(3));
}

void GameBgLayer::updateView(Vec2 camera) {
    const auto scroll = [&](int tag, float share) {
        // The remainder keeps the sign of a negative camera: at -2000 and a share of 0.2 the
        // offset is -400, which wraps to -80.
        getChildByTag(tag)->setPositionX(static_cast<int>(std::floor(camera.x * share)) % kPictureWidth);
    };
    scroll(kMiddleTag, 0.05f);
    scroll(kNearTag, 0.2f);
}
