/*
 * Shows the title layer as a scene of its own and reports the view to analytics.
 */
#include "Classes/Scenes/ZQVTopScene.h"

#include "Classes/Layers/menu/ZQVTopLayer.h"
#include "Classes/Utils/OsUtils.h"

bool ZQVTopScene::init() {
    if (!BaseScene::init()) return false;
    addChild(engine::make<ZQVTopLayer>());
    OsUtils::sharedUtils()->sendAnalyticsScene("TopView");
    return true;
}
