/*
 * Carries the course of a visit that the weapon and skill shops share. `welcome` resets the screen
 * and greets, `showChoice` follows a tap on a row, and `closeDeal` ends a purchase with a spoken
 * line. After each of them the button is judged anew by the subclass's `updateCmd`.
 */
#include "Classes/Layers/menu/ModeShopLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"

using namespace engine;

namespace {

enum Tag { kTagStrip = 101, kTagPanel, kTagCmdMenu };
enum Line { kLineNews = 1, kLineWelcome };

}  // namespace

bool ModeShopLayer::initShop(std::string textKey, ModeInfoSprite* panel) {
    if (!ModeListLayer::init()) return false;
    _textKey = std::move(textKey);
    getListLayer()->setString(LocalizedString(_textKey));
    _panel = ui::add(this, kTagPanel, panel);
    _panel->setPosition(kStripOrigin);
    addCmdButton(kTagCmdMenu, "mode_btn_buy", [this](MenuItem* button) { onBuyClicked(button); });
    // Only possible now that the button exists, as the overrides enable or disable it.
    updateCmd();
    return true;
}

void ModeShopLayer::onEnter() {
    ModeListLayer::onEnter();
    // Gold can also come in from the diamond exchange, whose dialog lies over this screen, and a
    // row that was too dear may then be affordable.
    observe(AppData::sharedInstance()->getMoneyData()->getNotificationAmountUpdate(),
            [this](Ref*) { onMoneyUpdate(); });
}

void ModeShopLayer::onMoneyUpdate() {
    updateView();
    updateCmd();
}

// Number 2 in the skill shop gives the key `STR_MODE_SKILL_TLK_02`.
std::string ModeShopLayer::line(int number) const {
    return LocalizedString(format("%s_TLK_%02d", _textKey, number));
}

void ModeShopLayer::welcome(ModeViewSprite* strip, bool hasNews) {
    ModeListLayer::initView();
    _panel->setVisible(false);
    replaceStrip(kTagStrip, strip);
    updateCmd();
    showGuide((hasNews ? line(kLineNews) + kLineBreak : "") + line(kLineWelcome));
}

void ModeShopLayer::showChoice() {
    _panel->updateView(getChosenId());
    getMsgLabel()->clearMsg();
    updateCmd();
    updateView();
    ui::playEffect(kEffSelect);
}

void ModeShopLayer::closeDeal(int lineNumber) {
    // `updateCmd` judges the chosen row, so the choice has to go first. Callers must be done with
    // `getChosenId` before they get here.
    clearChoice();
    updateCmd();
    updateView();
    _panel->setVisible(false);
    showGuide(line(lineNumber));
    ui::playEffect(kEffSelect);
}
