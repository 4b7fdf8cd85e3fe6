#pragma once

#include <array>

#include "Classes/Layers/menu/ModeScreen.h"
#include "engine/scene/Label.h"

/// The read-only page of the player's progress: stats, weapon, records and the skills bought.
class ModeStatusLayer : public ModeScreen {
public:
    enum Tag {
        kTagLevel = 1,
        kTagHp,
        kTagAttack,
        kTagDefense,
        kTagAgility,
        kTagExp,
        kTagNextExp,
        kTagWeaponName,
        kTagWeaponAttack,
        kTagWeaponArea,
        kTagRangeMark,
        kTagPlayTime,
        kTagDistance,
        kTagBestScore,
        kOrderSkills,
        kTagPagerPlate,
        kTagMenu = 18,
        kTagNext,
        kTagPrev,
        kTagStrip = 101,
    };

    bool init() override;
    void initView() override;
    /// Also runs by itself every second, for the play time.
    void updateView() override;

private:
    static constexpr int kSkillsPerPage = 5;

    void initSkillColumn();
    void write(Tag tag, const std::string& text) { getChildByTag<engine::Label>(tag)->setString(text); }
    void updateHero();
    void updateWeapon();
    void updateRecords();
    void updateSkills();
    void onSkillPagerClicked(engine::MenuItem* button);

    int _skillPage = 0;
    std::array<engine::Label*, kSkillsPerPage> _skillLabels{};
};
