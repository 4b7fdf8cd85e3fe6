/*
 * Builds the hub with its four screens side by side and switches between them by visibility, so a
 * hidden screen stays alive. The screens carry their ModeType values, 1 to 4, as tags, and both
 * the getters and updateView find the layers by tag. For that reason init adds the layers before
 * its first updateView call.
 */
#include "Classes/Scenes/ModeScene.h"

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

// Must stay different from the ModeType values, because the screens and this layer share one set
// of tags.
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

    ui::add(this, kModeQuest, make<ModeStageLayer>());
    ui::add(this, kModeStatus, make<ModeStatusLayer>());
    ui::add(this, kModeEquip, make<ModeEquipLayer>());
    ui::add(this, kModeSkill, make<ModeSkillLayer>());
    ui::add(this, kTagModeLayer, make<ModeLayer>());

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
        // The refresh reaches just the screen on show; another one catches up when updateView next
        // selects it.
        if (mode.type != type) continue;
        // Comes before the refresh, which then fills in a screen that is already back at its
        // start.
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
