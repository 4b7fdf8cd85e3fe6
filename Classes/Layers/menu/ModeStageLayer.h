#pragma once

#include "Classes/Layers/menu/ModeListLayer.h"

class ModeStageInfoSprite;
class QuestDetailData;
class StageDetailListLayer;

/// The stage select. Choosing a quest slides its stages in; choosing one of those enables the start button.
class ModeStageLayer : public ModeListLayer {
public:
    bool init() override;
    void initView() override;
    void updateView() override;

private:
    ListLayer* createList() override;
    /// Null until both a quest and one of its stages are chosen.
    QuestDetailData* getChosenStage() const;
    void updateCmd() { setCmdEnabled(getChosenStage() != nullptr); }
    /// The score attack's rules take the message window's place.
    void updatePanel();
    /// Slides the two lists, which stand side by side, until the quests' is at `x`.
    void slideListsTo(float x);

    void onListClicked(ListMenuItem* row) override;
    void onDetailListClicked(ListMenuItem* row);
    void onStartClicked(engine::MenuItem* button);
    void onBackClicked(engine::MenuItem* button);

    bool _isSceneChanging = false;
    int _chosenDetailId = ListMenuItem::kNoId;
    StageDetailListLayer* _detailList = nullptr;
    ModeStageInfoSprite* _panel = nullptr;
};
