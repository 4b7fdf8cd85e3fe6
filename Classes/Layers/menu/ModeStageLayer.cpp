/*
 * Keeps two lists one screen width apart and slides them together, so that either the quests or
 * the stages of the chosen quest fill the view. A tap on a quest or a stage stores the choice,
 * mirrors it in AppData, then refreshes the rows, the start button and the panel. The button and
 * the panel both depend on getChosenStage(), which looks up the quest id and the stage id as a
 * pair, so the stage id has to be cleared whenever the quest changes. initView() must have put up
 * the strip before a quest can be tapped, as the tap updates it.
 */
#include "Classes/Layers/menu/ModeStageLayer.h"

#include <cmath>

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Parts/menu/ModeStageInfoSprite.h"
#include "Classes/Parts/menu/ModeStageViewSprite.h"
#include "Classes/Parts/menu/StageDetailListLayer.h"
#include "Classes/Parts/menu/StageListLayer.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

enum Tag { kTagDetailList = 101, kTagStrip, kTagPanel, kTagCmdMenu };

/// For the whole width of the screen.
constexpr float kSlideSeconds = 0.2f;

float screenWidth() {
    return Utils::getScreenSize().width;
}

// The time shrinks with the distance left, so the speed stays the same when a slide is
// interrupted. From half a screen away the share is 0.5 and the move takes 0.1 s.
void slide(Node* list, float x) {
    list->stopAllActions();
    const float share = std::abs(x - list->getPositionX()) / screenWidth();
    list->runAction(act::moveTo(kSlideSeconds * share, {x, list->getPositionY()}));
}

// Stops a slide still under way first, as it would otherwise go on moving the list away from `x`.
void jump(Node* list, float x) {
    list->stopAllActions();
    list->setPositionX(x);
}

}  // namespace

bool ModeStageLayer::init() {
    if (!ModeListLayer::init()) return false;
    getListLayer()->setString(LocalizedString("STR_MODE_QUEST"));

    _detailList = ui::add(this, kTagDetailList, make<StageDetailListLayer>());
    _detailList->setTarget([this](ListMenuItem* row) { onDetailListClicked(row); });
    _detailList->setBackTarget([this](MenuItem* button) { onBackClicked(button); });
    _detailList->setPositionX(screenWidth());

    _panel = ui::add(this, kTagPanel, ModeStageInfoSprite::create());
    _panel->setPosition(kStripOrigin);
    addCmdButton(kTagCmdMenu, "mode_btn_start", [this](MenuItem* button) { onStartClicked(button); });
    updateCmd();
    return true;
}

ListLayer* ModeStageLayer::createList() {
    return make<StageListLayer>();
}

void ModeStageLayer::initView() {
    ModeListLayer::initView();
    _chosenDetailId = ListMenuItem::kNoId;
    _detailList->initView();
    jump(getListLayer(), 0);
    jump(_detailList, screenWidth());

    replaceStrip(kTagStrip, make<ModeStageViewSprite>());
    updatePanel();
    updateCmd();
    showGuide(LocalizedString("STR_MODE_QUEST_TLK_01"));
}

// Both lists get their ids before either is refreshed. If no quest matches the chosen id, the
// stage list is not given a new set and keeps the ids it had.
void ModeStageLayer::updateView() {
    const AppData* data = AppData::sharedInstance();
    std::vector<int> questIds;
    for (const QuestData* quest : data->getQuestDataList()) {
        if (quest->getIsOpen()) questIds.push_back(quest->getIdentifier());
    }
    getListLayer()->updateIdArr(std::move(questIds));

    if (const QuestData* quest = data->getQuestDataAtId(getChosenId())) {
        std::vector<int> stageIds;
        for (QuestDetailData* stage : quest->getDetailArr()) {
            if (stage->getQuestId() == QuestId::kScoreAttack && stage->getDetailId() == StageId::kFirst) {
                // It is not on offer, so nothing else would ever take its mark off the quest and the mode bar.
                markAsSeen(stage);
            } else if (stage->getIsOpen()) {
                stageIds.push_back(stage->getDetailId());
            }
        }
        _detailList->updateIdArr(std::move(stageIds));
    }
    ModeListLayer::updateView();
    _detailList->updateView();
}

QuestDetailData* ModeStageLayer::getChosenStage() const {
    return AppData::sharedInstance()->getQuestDetailDataAtId(getChosenId(), _chosenDetailId);
}

// The quest id is passed on only together with a valid stage; a quest alone gives kNoId. The panel
// goes first, because the message label is then shown or hidden by the panel's new visibility.
void ModeStageLayer::updatePanel() {
    _panel->updateView(getChosenStage() ? getChosenId() : ListMenuItem::kNoId, _chosenDetailId);
    getMsgLabel()->setVisible(!_panel->isVisible());
}

void ModeStageLayer::slideListsTo(float x) {
    slide(getListLayer(), x);
    slide(_detailList, x + screenWidth());
}

// The base handler runs first, since everything after it reads getChosenId().
void ModeStageLayer::onListClicked(ListMenuItem* row) {
    ModeListLayer::onListClicked(row);
    log("stageId：%dを選択しました。", getChosenId());
    getStrip<ModeStageViewSprite>()->updateQuest(getChosenId());

    AppData* data = AppData::sharedInstance();
    // A stage id left from another quest could pair with the new one and enable the start button,
    // so it is cleared here and in AppData.
    _chosenDetailId = ListMenuItem::kNoId;
    data->setLastQuestId(getChosenId());
    data->setLastQuestDetailId(_chosenDetailId);
    _detailList->initView();
    if (const QuestData* quest = data->getQuestDataAtId(getChosenId())) _detailList->setString(quest->getName());

    // Fills the stage list for the new quest while it is still off screen; the slide starts last.
    updateView();
    updateCmd();
    updatePanel();
    ui::playEffect(kEffSelect);
    slideListsTo(-screenWidth());
}

void ModeStageLayer::onDetailListClicked(ListMenuItem* row) {
    _chosenDetailId = row->getIdentifier();
    AppData::sharedInstance()->setLastQuestDetailId(_chosenDetailId);
    QuestDetailData* stage = getChosenStage();
    if (!stage) return;
    // Comes before updateView(), so that the refresh already works from the changed stage.
    markAsSeen(stage);
    updateCmd();
    updateView();
    updatePanel();
    ui::playEffect(kEffSelect);
}

void ModeStageLayer::onStartClicked(MenuItem* /*button*/) {
    if (_isSceneChanging || !getChosenStage()) return;
    ui::playEffect(kEffSelect);
    // Latches only if the scene change was accepted; after a false result the button can be tapped
    // again.
    _isSceneChanging = ui::changeScene(ZQVGameScene::createSharedInstance());
}

// Both choices are dropped before the three updates, which then find no chosen stage: the start
// button is disabled and the panel gets kNoId.
void ModeStageLayer::onBackClicked(MenuItem* /*button*/) {
    clearChoice();
    _chosenDetailId = ListMenuItem::kNoId;
    _detailList->clearChosenId();
    slideListsTo(0);

    updateCmd();
    updateView();
    updatePanel();
    ui::playEffect(kEffCancel);
}
