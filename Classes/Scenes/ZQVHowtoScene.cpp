/*
 * Shows the how-to layer as a scene of its own and reports the view to analytics.
 */
#include "Classes/Scenes/ZQVHowtoScene.h"

#include "Classes/Layers/menu/ZQVHowtoLayer.h"
#include "Classes/Utils/OsUtils.h"

bool ZQVHowtoScene::init() {
    if (!BaseScene::init()) return false;
    addChild(ZQVHowtoLayer::create());
    OsUtils::sharedUtils()->sendAnalyticsScene("HowtoView");
    return true;
}
