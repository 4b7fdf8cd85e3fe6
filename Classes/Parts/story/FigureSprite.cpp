/*
 * Runs the standing and walking poses as endless actions under one tag, so that a new pose can
 * stop the one before. Subclasses supply the pictures, through showKeep or a frame format.
 */
#include "Classes/Parts/story/FigureSprite.h"

#include "Classes/Parts/story/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Animation.h"

using namespace engine;

namespace {

// Seconds a picture.
constexpr float kKeepPace = 0.5f;
constexpr float kWalkPace = 0.15f;

}  // namespace

bool FigureSprite::initWithFrame(std::string_view frame) {
    if (!Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(Anchor::kBottomRight);
    return true;
}

void FigureSprite::runKeep() {
    stopPose();
    _keepIdx = 0;
    runAction(act::repeatForever(after(kKeepPace, act::call([this] { onRunKeepUpdate(); }))), kActionPose);
    // The action waits half a second before its first call, so phase 1 is shown here at once.
    onRunKeepUpdate();
}

void FigureSprite::onRunKeepUpdate() {
    // From 0 this goes 1, 2, 1, 2.
    _keepIdx = _keepIdx % 2 + 1;
    showKeep(_keepIdx);
}

void FigureSprite::runWalkCycle(std::string_view frameFormat) {
    stopPose();
    Animation* walk = Animation::create();
    for (const int number : {1, 2, 1, 3}) walk->addFrame(format(frameFormat, number));
    walk->setDelayPerFrame(kWalkPace);
    runAction(act::repeatForever(act::animate(walk)), kActionPose);
}
