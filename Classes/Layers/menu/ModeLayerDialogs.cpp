// The part of ModeLayer that gives things: the login present, the milestone presents and gold for diamonds.

#include "Classes/Data/AppData.h"
#include "Classes/Layers/menu/Milestones.h"
#include "Classes/Layers/menu/ModeLayer.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/OsUtils.h"

using namespace engine;

namespace {

// Reached at exactly 20 plays; 19 are not enough.
constexpr int kPlaysBeforeReview = 20;

constexpr int kFirstLoginDiamonds = 3;
constexpr int kFirstLoginGold = 200;
constexpr int kDailyDiamonds = 1;

/// Counts the login and pays for it. Returns what to tell the player.
std::string grantLoginPresent() {
    const AppData* data = AppData::sharedInstance();
    // The count returned includes this login, so 1 means the very first. That one brings 3
    // diamonds and 200 gold, a later one a single diamond and no gold. Nothing is saved here;
    // `showDialog` does that afterwards.
    const bool isFirst = data->getTimeData()->addLoginCnt() == 1;
    data->getDiaData()->addAmount(isFirst ? kFirstLoginDiamonds : kDailyDiamonds);
    if (isFirst) data->getMoneyData()->addAmount(kFirstLoginGold);
    return LocalizedString(isFirst ? "STR_DLG_FIRST" : "STR_DLG_DAILY");
}

// The rate depends on the stars earned so far and is worked out afresh at each call.
int goldPerDiamond() {
    return AppData::getDiamondPrice(AppData::sharedInstance()->getQuestStarCnt());
}

void exchangeDiamond() {
    const AppData* data = AppData::sharedInstance();
    // The diamond is taken before any gold is given, so a refusal changes nothing and sends no
    // event.
    if (!data->getDiaData()->useAmount(1)) return;
    data->getMoneyData()->addAmount(goldPerDiamond());
    data->getMoneyData()->saveData(false);
    data->getDiaData()->saveData(true);
    OsUtils::sharedUtils()->sendAnalyticsEvent("Diamond", "Buy", "Money", 1);
}

}  // namespace

void ModeLayer::initDialogs() {
    addDialog(kTagLoginDialog, {{kTagLoginOk, "mode_btn_ok"}});
    addDialog(kTagPresentDialog, {{kTagPresentOk, "mode_btn_ok"}});
    // The share of the rate that is owed to stars. If a diamond fetched 100 gold without stars and
    // 130 now, the message would be given 130 and 30.
    const int starBonus = goldPerDiamond() - AppData::getDiamondPrice(0);
    addDialog(kTagExchangeDialog, {{kTagExchangeYes, "mode_btn_yes"}, {kTagExchangeNo, "mode_btn_no"}})
        ->setMsg(LocalizedFormat("STR_DLG_TO_GOLD", goldPerDiamond(), starBonus));
}

// Buttons of all the dialogs share one handler that sees only their tags, so a tag has to be
// unique across the dialogs and not just within one.
DialogSprite* ModeLayer::addDialog(Tag tag, std::initializer_list<DialogButton> buttons) {
    DialogSprite* dialog = ui::add(this, tag, make<DialogSprite>());
    dialog->setBgSprite(Sprite::create("mode_dialog.png"));
    for (const DialogButton& row : buttons) {
        MenuItem* button = ui::button(row.stem, std::bind_front(&ModeLayer::onDialogTapped, this));
        button->setTag(row.tag);
        dialog->addBtn(button);
    }
    return dialog;
}

void ModeLayer::announce(Tag dialogTag, const std::string& message) {
    getDialog(dialogTag)->setMsg(message);
    getDialog(dialogTag)->show();
}

void ModeLayer::onEnter() {
    ZQVBaseLayer::onEnter();
    AppData* data = AppData::sharedInstance();
    if (!data->getIsReview() && data->getQuestPlayCnt() >= kPlaysBeforeReview) {
        // Set before the request and saved below, so the player is asked once, whatever comes of
        // it.
        data->setIsReview(true);
        ZQVMainManager::getGameManager()->showReviewView();
    }
    data->saveData(true);
}

void ModeLayer::showDialog() {
    AppData* data = AppData::sharedInstance();
    // Asked before `updateLoginTime` below, which would otherwise have recorded this login already
    // when the question is put.
    const bool isNewDay = data->getTimeData()->isDailyLogin();
    if (isNewDay) announce(kTagLoginDialog, grantLoginPresent());
    data->getTimeData()->updateLoginTime();
    data->saveData(true);
    // On a new day the milestones wait, so that two dialogs don't open at once. Tapping OK on the
    // login dialog brings them up.
    if (!isNewDay) updatePresentDialog();
}

bool ModeLayer::updatePresentDialog() {
    // By the time this returns, the present is already in the save. Closing the game before
    // reading the dialog loses the message but not the present.
    const std::optional<Present> present = grantNextMilestone();
    if (!present) return false;
    ModeScene* hub = ModeScene::sharedInstance();
    // The screen under the dialog is brought up to date first, if there is a hub and the present
    // affects what it shows.
    if (hub && present->changesScreen) hub->updateViewByActiveType(false);
    announce(kTagPresentDialog, present->message);
    return true;
}

void ModeLayer::onDiaTapped(MenuItem* /*button*/) {
    ui::playEffect(kEffSelect);
    getDialog(kTagExchangeDialog)->show();
    OsUtils::sharedUtils()->sendAnalyticsScene("DialogMoneyView");
}

void ModeLayer::onDialogTapped(MenuItem* button) {
    switch (const int answer = button->getTag()) {
        case kTagLoginOk:
        case kTagPresentOk:
            // Hiding has to come before `updatePresentDialog`, which may fill and show this same
            // dialog again for the next present. The other way round, that one would be hidden at
            // once. The chain ends when no present is due.
            getDialog(answer == kTagLoginOk ? kTagLoginDialog : kTagPresentDialog)->hide();
            ui::playEffect(kEffCancel);
            updatePresentDialog();
            break;
        case kTagExchangeYes:
            // The dialog closes whether or not the exchange went through. The header picks up the
            // new amounts at its next refresh.
            exchangeDiamond();
            getDialog(kTagExchangeDialog)->hide();
            ui::playEffect(kEffSelect);
            break;
        case kTagExchangeNo:
            getDialog(kTagExchangeDialog)->hide();
            ui::playEffect(kEffCancel);
            break;
    }
}
