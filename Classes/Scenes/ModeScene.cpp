#include "Classes/Scenes/ModeScene.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Layers/menu/ModeEquipLayer.h"
#include "Classes/Layers/menu/ModeLayer.h"
#include "Classes/Layers/menu/ModeSkillLayer.h"
#include "Classes/Layers/menu/ModeStageLayer.h"
#include "Classes/Layers/menu/ModeStatusLayer.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/OsUtils.h"

using namespace engine;

namespace {

constexpr int kTagModeLayer = 6;

struct Mode {
    ModeType type;
    const char* analyticsName;
};

constexpr Mode kModes[] = {
    {kModeQuest, "ModeQuestView"},
    {kModeStatus, "ModeStatusView"},
    {kModeEquip, "ModeEquipView"},
    {kModeSkill, "ModeSkillView"},
};

}  // namespace

bool ModeScene::init() {
    if (!BaseScene::init()) return false;
    AppData::sharedInstance()->backup();

    const std::pair<int, Layer*> layers[] = {
        {kModeQuest, make<ModeStageLayer>()}, {kModeStatus, make<ModeStatusLayer>()},
        {kModeEquip, make<ModeEquipLayer>()}, {kModeSkill, make<ModeSkillLayer>()},
        {kTagModeLayer, make<ModeLayer>()},
    };
    // A hub without one of its screens would fail at the first tap on the mode bar.
    if (std::ranges::any_of(layers, [](const auto& entry) { return entry.second == nullptr; })) return false;
    for (const auto& [tag, layer] : layers) ui::add(this, tag, layer);

    updateView(kModeQuest, true);
    ui::playMenuMusic();
    return true;
}

void ModeScene::onTransitionFinished() {
    BaseScene::onTransitionFinished();
    getModeLayer()->showDialog();
}

void ModeScene::updateView(ModeType type, bool isInit) {
    _activeType = type;
    getModeLayer()->updateView();
    for (const Mode& mode : kModes) {
        auto* screen = getChildByTag<ModeScreen>(mode.type);
        screen->setVisible(mode.type == type);
        if (mode.type != type) continue;
        if (isInit) screen->initView();
        screen->updateView();
        if (isInit) OsUtils::sharedUtils()->sendAnalyticsScene(mode.analyticsName);
    }
}

ModeStageLayer* ModeScene::getQuestLayer() const {
    return getChildByTag<ModeStageLayer>(kModeQuest);
}

ModeStatusLayer* ModeScene::getStatusLayer() const {
    return getChildByTag<ModeStatusLayer>(kModeStatus);
}

ModeEquipLayer* ModeScene::getEquipLayer() const {
    return getChildByTag<ModeEquipLayer>(kModeEquip);
}

ModeSkillLayer* ModeScene::getSkillLayer() const {
    return getChildByTag<ModeSkillLayer>(kModeSkill);
}

ModeLayer* ModeScene::getModeLayer() const {
    return getChildByTag<ModeLayer>(kTagModeLayer);
}
