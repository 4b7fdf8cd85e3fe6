/*
 * Schedules the scene for frame updates and, after the base update, has OsUtils run its callbacks.
 */
#include "Classes/Scenes/BaseScene.h"

#include "Classes/Utils/OsUtils.h"
#include "engine/core/Log.h"

bool BaseScene::init() {
    if (!Scene::init()) return false;
    engine::log("BaseScene: init");
    scheduleUpdate();
    return true;
}

void BaseScene::update(float dt) {
    Scene::update(dt);
    OsUtils::sharedUtils()->invokeCallback();
}
