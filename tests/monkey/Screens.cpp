/*
 * Tells where the player is and what he could press, judging by the scene that is running and the
 * visibility of its parts. currentScreen finds the kind of scene, and the two screenOf functions
 * tell apart the screens that share the hub or the battle. liveButtons walks the menus and keeps
 * the buttons that can be used.
 */
#include "tests/monkey/Screens.h"

#include <algorithm>

#include "Classes/Layers/battle/ZQVGameResultLayer.h"
#include "Classes/Layers/menu/ModeLayer.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Scenes/ZQVHowtoScene.h"
#include "tools/drive/Nodes.h"

using namespace engine;

namespace {

Screen screenOf(const ModeScene& hub) {
    // The dialogs must exist as children even while closed, since the result of the lookup is used
    // unchecked.
    const auto isOpen = [&](ModeLayer::Tag dialog) { return hub.getModeLayer()->getChildByTag(dialog)->isVisible(); };
    // Dialogs are asked about before panels. With the login dialog open over the status panel, the
    // answer is LoginDialog.
    if (isOpen(ModeLayer::kTagExchangeDialog)) return Screen::ExchangeDialog;
    if (isOpen(ModeLayer::kTagPresentDialog)) return Screen::PresentDialog;
    if (isOpen(ModeLayer::kTagLoginDialog)) return Screen::LoginDialog;
    if (hub.getChildByTag(kModeStatus)->isVisible()) return Screen::Status;
    if (hub.getChildByTag(kModeEquip)->isVisible()) return Screen::Equip;
    return hub.getChildByTag(kModeSkill)->isVisible() ? Screen::Skill : Screen::StageSelect;
}

Screen screenOf(const ZQVGameScene& battle) {
    // A visible result outranks the state of the battle, whatever that is by then.
    if (battle.getResultLayer()->isVisible()) return Screen::Result;
    if (battle.getState() == GameState::Paused) return Screen::Pause;
    if (battle.getState() == GameState::SettingUp) return Screen::CountIn;
    return PlayedStage::last().isScoreAttack() ? Screen::ScoreAttack : Screen::Battle;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Screen screen) {
    // Follows the order of Screen. A screen added to the enum without a name here would leave a
    // null pointer at the end of the array.
    constexpr const char* kNames[kScreenCount] = {"title",          "how-to",          "story",    "stage select",
                                                  "status",         "equip",           "skill",    "login dialog",
                                                  "present dialog", "exchange dialog", "count-in", "battle",
                                                  "score attack",   "pause",           "result"};
    return out << kNames[static_cast<int>(screen)];
}

Screen currentScreen() {
    const Node* scene = runningScene();
    if (const auto* hub = dynamic_cast<const ModeScene*>(scene)) return screenOf(*hub);
    if (const auto* battle = dynamic_cast<const ZQVGameScene*>(scene)) return screenOf(*battle);
    if (dynamic_cast<const ScenarioScene*>(scene)) return Screen::Story;
    // Title also stands for any scene not recognised above, and for none at all, since a cast of
    // null gives null.
    return dynamic_cast<const ZQVHowtoScene*>(scene) ? Screen::Howto : Screen::Title;
}

std::vector<std::vector<MenuItem*>> liveButtons() {
    const auto isDead = [](const MenuItem* button) {
        // A button may be shown and enabled and still lie off the screen; its centre decides,
        // because that is where a tap would go.
        return !button->isShown() || !button->isEnabled() ||
               !Rect{{}, Director::instance().getWinSize()}.contains(button->getScreenBox().center());
    };
    std::vector<std::vector<MenuItem*>> menus;
    for (Menu* menu : findAll<Menu>()) {
        std::vector<MenuItem*> buttons = findAll<MenuItem>(menu);
        std::erase_if(buttons, isDead);
        // Callers pick from each menu at random and count on none being empty.
        if (!buttons.empty()) menus.push_back(std::move(buttons));
    }
    return menus;
}
