#include "Classes/Scenes/ZQVTopScene.h"

#include "Classes/Layers/menu/ZQVTopLayer.h"
#include "Classes/Utils/OsUtils.h"

bool ZQVTopScene::init() {
    if (!BaseScene::init()) return false;
    auto* layer = engine::make<ZQVTopLayer>();
    if (!layer) return false;
    addChild(layer);
    OsUtils::sharedUtils()->sendAnalyticsScene("TopView");
    return true;
}
