/*
 * Builds the heading that the pause and result screens share, naming the stage from the choice in
 * AppData at the time of the call; a stage without a catalogue row gets an empty name.
 */
#include "Classes/Layers/battle/StageTitle.h"

#include "Classes/Layers/battle/PlayedStage.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void addStageTitle(Node& layer, int plateTag, int nameTag) {
    Sprite* plate = layer.addChild(Sprite::create("result_title.png"), plateTag, plateTag);
    plate->setAnchorPoint({0.5f, 1});
    plate->setPosition({Utils::getCenterPos().x, Utils::getScreenSize().height});

    Label* name = layer.addChild(Label::create(PlayedStage::last().getName(), kFontText), nameTag, nameTag);
    name->setScale(ZQVMainManager::getGameManager()->getScale());
    // The plate needs its anchor and position by now, since the name is centred on its box.
    name->setPosition(plate->getBoundingBox().center());
}
