#pragma once

#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SharedScene.h"

class ModeEquipLayer;
class ModeLayer;
class ModeSkillLayer;
class ModeStageLayer;
class ModeStatusLayer;

/// The hub's screens. Each is its layer's tag too.
enum ModeType : int {
    kModeQuest = 1,
    kModeStatus = 2,
    kModeEquip = 3,
    kModeSkill = 4,
};

/// The hub between battles: four screens, one on show at a time, under a header and a mode bar.
class ModeScene : public BaseScene, public SharedScene<ModeScene> {
public:
    bool init() override;
    /// Starts the login and milestone presents.
    void onTransitionFinished() override;

    /// Shows that screen, refreshed from the save. With `isInit` it is a new visit, which begins from the start.
    void updateView(ModeType type, bool isInit);
    void updateViewByActiveType(bool isInit) { updateView(_activeType, isInit); }

    ModeStageLayer* getQuestLayer() const;
    ModeStatusLayer* getStatusLayer() const;
    ModeEquipLayer* getEquipLayer() const;
    ModeSkillLayer* getSkillLayer() const;
    ModeLayer* getModeLayer() const;

private:
    ModeType _activeType = kModeQuest;
};
