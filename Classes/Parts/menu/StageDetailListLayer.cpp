/*
 * Lists the stages of the quest that AppData holds as the last one, which rows and header both
 * look up anew at each update. A row sets its name first, lines up its marks behind it, and then
 * writes its stars. The layer adds a back button, whose tap goes to the handler given to
 * setBackTarget, and a header that sums up the quest.
 */
#include "Classes/Parts/menu/StageDetailListLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Parts/menu/Tally.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"

using namespace engine;

namespace {

enum RowTag { kTagNewMark = 106, kTagValue, kTagStairsMark, kTagBossMark };

constexpr float kMarkGap = 4;
constexpr float kBackButtonX = 54;

}  // namespace

bool StageDetailListMenuItem::init() {
    if (!initWithTags(kTagNewMark, kTagValue)) return false;
    _stairsMark = ui::add(this, kTagStairsMark, Sprite::create("mode_list_stairs.png"), Anchor::kLeft);
    _bossMark = ui::add(this, kTagBossMark, Sprite::create("mode_list_boss.png"), Anchor::kLeft);
    return true;
}

void StageDetailListMenuItem::setAnchorPoint(Vec2 anchor) {
    ValueListMenuItem::setAnchorPoint(anchor);
    alignIcon(_stairsMark);
    alignIcon(_bossMark);
}

void StageDetailListMenuItem::updateView() {
    const AppData* data = AppData::sharedInstance();
    QuestDetailData* stage = data->getQuestDetailDataAtId(data->getLastQuestId(), getIdentifier());
    setVisible(stage != nullptr);
    if (!stage) return;

    const bool isScoreAttack = stage->getQuestId() == QuestId::kScoreAttack;
    getNameLabel()->setString(stage->getName());
    getNameLabel()->setColor(isScoreAttack ? kColorScore : kWhite);

    _stairsMark->setVisible(stage->getIsBasement() || stage->getIsPassage());
    // One picture serves both ways; a basement gets it mirrored, even if the stage is a passage
    // too.
    _stairsMark->setFlipX(stage->getIsBasement());
    _bossMark->setVisible(stage->getIsBoss());
    // `previous` moves on past visible marks alone, so a hidden one leaves no gap: with a boss and
    // no stairs, the boss mark follows the name directly.
    const Node* previous = getNameLabel();
    for (Sprite* mark : {_stairsMark, _bossMark}) {
        if (!mark->isVisible()) continue;
        mark->setPositionX(previous->getBoundingBox().maxX() + kMarkGap);
        previous = mark;
    }
    showNewMark(stage->getIsNew(), columnAfter(previous, kMarkGap));

    const Tally tally = Tally::ofStarRow(stage->getStarCnt(), stage->getStarCntMax());
    // Score attack stays solid even with no star earned.
    showValue(tally.text, tally.color, ui::solidIf(tally.isEarned || isScoreAttack));
}

bool StageDetailListLayer::init() {
    if (!ListLayer::init()) return false;
    MenuItem* back = ui::button("mode_btn_back", [this](MenuItem* button) { onBackClicked(button); });
    getMenu()->addChild(ui::place(back, Anchor::kTop, {kBackButtonX, kTop}));
    ui::fitPlate(ui::add(this, kTagPlate, ui::blackPlate()), back, kPlateMargin);
    _header = Tally::addHeader(this);
    return true;
}

void StageDetailListLayer::updateView() {
    ListLayer::updateView();
    // init makes the header after ListLayer::init, so an update before that has no label to write
    // to.
    if (!_header) return;

    const AppData* data = AppData::sharedInstance();
    const QuestData* quest = data->getQuestDataAtId(data->getLastQuestId());
    // 0 of 0 counts as not earned, so showIn hides the header for an unknown quest.
    Tally tally = quest ? Tally::ofStars(quest->getStarCnt(), quest->getStarCntMax()) : Tally::ofStars(0, 0);
    if (data->getLastQuestId() == QuestId::kScoreAttack) {
        tally = Tally::ofBestScore();
        tally.text = format("%s %s", LocalizedString("STR_MODE_QUEST_SCORE"), tally.text);
    }
    tally.showIn(_header);
}

void StageDetailListLayer::onBackClicked(MenuItem* button) {
    if (_backHandler) _backHandler(button);
}
