/*
 * Builds the sprites and timed actions that the story scripts are put together from. Only
 * fadeInAfter starts an action itself; the other functions hand their result back, and the caller
 * adds the sprite to a parent or runs the action.
 */
#include "Classes/Parts/story/Staging.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Animation.h"

using namespace engine;

Sprite* pictureAt(std::string_view frame, Vec2 position, Vec2 anchor) {
    Sprite* sprite = Sprite::create(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

Sprite* enlargedPictureAt(std::string_view frame, Vec2 position, Vec2 anchor) {
    Sprite* sprite = pictureAt(frame, position, anchor);
    sprite->setScale(Utils::getPixelPerDot());
    return sprite;
}

ActionPtr alternate(std::string_view frameFormat, float secondsPerFrame) {
    Animation* animation = Utils::createAnimation(frameFormat, 2);
    animation->setDelayPerFrame(secondsPerFrame);
    return act::repeatForever(act::animate(animation));
}

ActionPtr after(float seconds, ActionPtr action) {
    return act::sequence({act::delay(seconds), std::move(action)});
}

void fadeInAfter(Node* node, float wait, float seconds, std::uint8_t opacity) {
    node->setVisible(true);
    // The fade starts from this 0, which also keeps the node clear during the wait.
    node->setOpacity(0);
    node->runAction(after(wait, act::fadeTo(seconds, opacity)));
}
