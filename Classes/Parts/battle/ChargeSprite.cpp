/*
 * Makes a swirl by adding an orb every 0.05 seconds at a scattered point while the whole sprite
 * turns 120 degrees a second. Each orb runs its own actions, apart from the repeating ones that
 * start sets going.
 */
#include "Classes/Parts/battle/ChargeSprite.h"

#include <algorithm>

#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

bool ChargeSprite::init() {
    constexpr int kOrbsTag = 1;
    _orbs = addChild(BatchNode::create(100), kOrbsTag, kOrbsTag);
    return true;
}

void ChargeSprite::setAreaRate(float rate) {
    _areaRate = std::clamp(rate, 0.0f, 1.0f);
}

void ChargeSprite::start() {
    runAction(act::repeatForever(act::sequence({act::delay(0.05f), act::call([this] { onOrbAdd(); })})));
    runAction(act::repeatForever(act::rotateBy(1, -120)));
}

void ChargeSprite::onOrbAdd() {
    const float life = (Utils::getRandom(10) + 30) * 0.01f;
    const float size = (80 * _areaRate + 60 + Utils::getRandom(static_cast<int>(20 * _areaRate + 20))) * 0.1f;
    const float spread = 40 * _areaRate + 70;
    // Taking off half the spread centres the scatter on the origin; the spread is 70 at rate 0 and
    // 110 at rate 1.
    const auto scatter = [spread] { return Utils::getRandom(static_cast<int>(spread)) - spread / 2; };

    Sprite* orb = _orbs->addChild(Sprite::create("game_player_eff_orb.png"));
    orb->setColor(getColor());
    orb->setPosition({scatter(), scatter()});
    orb->setOpacity(0);
    orb->setScale(size);
    // The scaling (0.2 + 0.8) and the fades (0.25 + 0.5 + 0.25) each fill the whole life, so the
    // orb arrives just as it turns invisible and is removed.
    orb->runAction(act::sequence({
        act::spawn({
            act::moveTo(life, {}),
            act::sequence({act::scaleTo(0.2f * life, size / 2), act::scaleTo(0.8f * life, 0.2f)}),
            act::sequence({act::fadeTo(0.25f * life, 180), act::delay(0.5f * life), act::fadeTo(0.25f * life, 0)}),
        }),
        act::callWithNode([this](Node* node) { onOrbEnded(node); }),
    }));
}
