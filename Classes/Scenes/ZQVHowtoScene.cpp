#include "Classes/Scenes/ZQVHowtoScene.h"

#include "Classes/Layers/menu/ZQVHowtoLayer.h"
#include "Classes/Utils/OsUtils.h"

bool ZQVHowtoScene::init() {
    if (!BaseScene::init()) return false;
    ZQVHowtoLayer* layer = ZQVHowtoLayer::create();
    if (!layer) return false;
    addChild(layer);
    OsUtils::sharedUtils()->sendAnalyticsScene("HowtoView");
    return true;
}
