/*
 * Turns the bot's errands in the hub into taps through the Hand. An errand opens a screen from the
 * mode bar or uses what is on show, pages to a row where there is a list, and taps the button that
 * acts on the chosen row. Diamonds and purchases are then checked against the game's records.
 */
#include "tools/bot/Hub.h"

#include "Classes/Data/AppData.h"
#include "Classes/Layers/menu/ModeEquipLayer.h"
#include "Classes/Layers/menu/ModeSkillLayer.h"
#include "Classes/Layers/menu/ModeStageLayer.h"
#include "Classes/Parts/menu/StageDetailListLayer.h"
#include "engine/core/Format.h"
#include "tools/drive/Nodes.h"

using engine::format;

namespace bot {

void Hub::acceptPresents() {
    _hand.repeatUntil([&] { _hand.tapButton("mode_btn_ok"); },
                      [&] { return !findButton("mode_btn_ok", _scene.getModeLayer()); }, "the last present");
}

void Hub::exchangeDiamonds() {
    const auto exchange = [&] {
        tapMode(ModeLayer::kTagGoldPlus);
        _hand.tapButton("mode_btn_yes");
    };
    // One exchange need not use up all the diamonds, so it is repeated until not even one can be
    // paid.
    _hand.repeatUntil(
        exchange, [] { return !AppData::sharedInstance()->getDiaData()->canUseAmount(1); },
        "the diamonds to be exchanged");
}

void Hub::buy(Purchase purchase) {
    const AppData& app = *AppData::sharedInstance();
    const bool isWeapon = purchase.shop == kModeEquip;
    // What a purchase must change: the id of the weapon in use, or the level of the skill.
    const auto holding = [&] {
        return isWeapon ? app.getPlayerData()->getWeaponId() : app.getSkillDataAtId(purchase.id)->getLevel();
    };
    const int before = holding();

    tapMode(isWeapon ? ModeLayer::kTagEquip : ModeLayer::kTagSkill);
    choose(*_scene.getChildByTag<ModeListLayer>(purchase.shop)->getListLayer(), purchase.id);
    const bool isOwned = isWeapon && app.getWeaponDataAtId(purchase.id)->getIsBought();
    _hand.tapButton(isOwned ? "mode_btn_equip" : "mode_btn_buy");
    // A skill still at level 3 after the tap means that nothing was bought.
    if (holding() == before) throw Stuck(format("Could not buy %s %d", isWeapon ? "weapon" : "skill", purchase.id));
}

void Hub::start(PlayedStage stage) {
    ModeStageLayer* screen = _scene.getQuestLayer();
    if (!screen->isVisible()) tapMode(ModeLayer::kTagQuest);
    choose(*screen->getListLayer(), stage.questId);
    // Looked up only after the quest's row is tapped, since the stage rows depend on that choice.
    choose(*findNode<StageDetailListLayer>(screen), stage.detailId);
    _hand.tapButton("mode_btn_start");
}

void Hub::tapMode(ModeLayer::Tag tag) {
    _hand.tap(_scene.getModeLayer()->getChildByTag(ModeLayer::kTagMenu)->getChildByTag(tag), "the mode bar");
}

void Hub::choose(const ListLayer& list, int id) {
    const auto findRow = [&]() -> const ListMenuItem* {
        for (const ListMenuItem* row : findAll<ListMenuItem>(list.getMenu())) {
            if (row->getIdentifier() == id) return row;
        }
        return nullptr;
    };
    const std::string what = format("row %d of a list", id);
    _hand.repeatUntil([&] { _hand.tap(list.getPagerNextItem(), what); }, findRow, what);
    // Searches again rather than keeping a pointer from before the paging.
    _hand.tap(findRow(), what);
}

}  // namespace bot
