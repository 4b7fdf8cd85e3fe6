/*
 * Builds the page once in init() and from then on only rewrites its texts. updateView() reads
 * everything afresh from AppData, once a second and after each turn of the skill page, so nothing
 * but the page number is kept here. The stat labels are found by the tags in kFields, so a tag
 * passed to write() needs an entry there. The skill labels are held in an array instead, and are
 * refilled from the list of skills that have been bought.
 */
#include "Classes/Layers/menu/ModeStatusLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Parts/menu/ModeStatusViewSprite.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

using enum ModeStatusLayer::Tag;

// One label of the page. Numbers are anchored at their right edge, so they grow to the left; a
// field overrides the anchor where its text should run to the right.
struct Field {
    ModeStatusLayer::Tag tag;
    Vec2 position;
    Vec2 anchor = Anchor::kBottomRight;
};

/// The captions are painted on the page, so these must keep to its picture.
// clang-format off
constexpr Field kFields[] = {
    {kTagLevel,        {150, 307}},
    {kTagHp,           {150, 289}},
    {kTagAttack,       {150, 271}},
    {kTagDefense,      {150, 253}},
    {kTagAgility,      {150, 235}},
    {kTagExp,          {150, 217}},
    {kTagNextExp,      {150, 199}},
    {kTagWeaponName,   {185, 307}, Anchor::kBottomLeft},
    {kTagWeaponAttack, {308, 287}},
    {kTagWeaponArea,   {308, 267}},
    {kTagPlayTime,     {150, 171}},
    {kTagDistance,     {150, 153}},
    {kTagBestScore,    {150, 135}},
};
// clang-format on

constexpr Vec2 kPageCenter{160, 267};
/// In the gap between the two numbers of the weapon's area.
constexpr Vec2 kRangeMarkPosition{292, 274};
constexpr float kRangeMarkScale = 1.5f;

// Bottom left corner of the first skill. With five rows at a pitch of 20 the last one lies at y =
// 137.
constexpr Vec2 kTopSkill{172, 217};
constexpr float kSkillPitch = 20;
// Spans x 269 to 307 and y 240 to 254. The two buttons hang from its top edge, 12 to either side
// of its middle at 288, so the three have to be moved together.
constexpr Rect kPagerPlate{{269, 240}, {38, 14}};
constexpr Vec2 kNextPosition{300, 254};
constexpr Vec2 kPrevPosition{276, 254};

constexpr float kRefreshSeconds = 1;

}  // namespace

bool ModeStatusLayer::init() {
    if (!ModeScreen::init()) return false;
    addChild(Sprite::create("mode_status_info.png"))->setPosition(kPageCenter);
    for (const Field& field : kFields) ui::add(this, field.tag, ui::label(), field.anchor, field.position);
    ui::add(this, kTagRangeMark, Sprite::create("mode_tilde.png"), Anchor::kRight, kRangeMarkPosition)
        ->setScale(kRangeMarkScale);
    initSkillColumn();

    schedule("refresh", kRefreshSeconds, [this](float) { updateView(); });
    updateView();
    return true;
}

// kOrderSkills is a drawing order and not a tag: the labels are reached through _skillLabels. Both
// pager buttons share one handler, which tells them apart by their tags.
void ModeStatusLayer::initSkillColumn() {
    Vec2 position = kTopSkill;
    for (Label*& label : _skillLabels) {
        label = addChild(ui::place(ui::label(), Anchor::kBottomLeft, position), kOrderSkills);
        position.y -= kSkillPitch;
    }
    ui::add(this, kTagPagerPlate, ui::blackPlate(), Anchor::kBottomLeft, kPagerPlate.origin)
        ->setContentSize(kPagerPlate.size);

    Menu* menu = ui::add(this, kTagMenu, ui::menu());
    const auto turnPage = [this](MenuItem* button) { onSkillPagerClicked(button); };
    ui::add(menu, kTagNext, ui::button("mode_btn_next_small", turnPage, ui::ButtonKind::Switchable), Anchor::kTop,
            kNextPosition);
    ui::add(menu, kTagPrev, ui::button("mode_btn_prev_small", turnPage, ui::ButtonKind::Switchable), Anchor::kTop,
            kPrevPosition);
}

void ModeStatusLayer::initView() {
    replaceStrip(kTagStrip, make<ModeStatusViewSprite>());
}

void ModeStatusLayer::updateView() {
    updateStrip();
    updateHero();
    updateWeapon();
    updateRecords();
    updateSkills();
}

void ModeStatusLayer::updateHero() {
    const PlayerData* player = AppData::sharedInstance()->getPlayerData();
    write(kTagLevel, std::to_string(player->getLevel()));
    write(kTagHp, std::to_string(player->getHp()));
    write(kTagAttack, std::to_string(player->getAttack()));
    write(kTagDefense, std::to_string(player->getDefense()));
    write(kTagAgility, std::to_string(player->getAgility()));
    write(kTagExp, std::to_string(player->getExp()));
    write(kTagNextExp, std::to_string(player->getNextLevelExp()));
    // Greyed when no experience is left to gain for a next level.
    getChildByTag(kTagNextExp)->setColor(player->getNextLevelExp() > 0 ? kWhite : ui::kGrey);
}

void ModeStatusLayer::updateWeapon() {
    const AppData* data = AppData::sharedInstance();
    const WeaponData* weapon = data->getWeaponDataAtId(data->getPlayerData()->getWeaponId());
    // Without a matching weapon the four parts keep what they last showed.
    if (!weapon) return;
    write(kTagWeaponName, weapon->getName());
    write(kTagWeaponAttack, std::to_string(weapon->getAttack()));
    write(kTagWeaponArea, ui::attackAreaText(weapon->getAttackAreaMin(), weapon->getAttackArea()));
    // The mark stands between two numbers, so it is shown only when the area has a minimum of at
    // least 1.
    getChildByTag(kTagRangeMark)->setVisible(weapon->getAttackAreaMin() >= 1);
}

void ModeStatusLayer::updateRecords() {
    const AppData* data = AppData::sharedInstance();
    // Rounded down to whole minutes before the split. 3725 seconds give 62 minutes, shown as
    // 01:02. The hours do not wrap, and from 100 on they simply take a third digit.
    const double minutes = std::floor(data->getTimeData()->getPlaySec() / 60);
    write(kTagPlayTime, format("%02.0f:%02.0f", std::floor(minutes / 60), std::fmod(minutes, 60)));
    write(kTagDistance, format("%.0fM", data->getDistanceScoreData()->getTotalScore()));
    write(kTagBestScore, AppData::getFormattedScore(data->getScoreData()->getBestScore(), true));
}

// Collects the names of the skills at level 1 or higher, then shows the slice that belongs to
// _skillPage.
void ModeStatusLayer::updateSkills() {
    std::vector<std::string> names;
    for (const SkillData* skill : AppData::sharedInstance()->getSkillDataList()) {
        if (skill->getLevel() >= 1) names.push_back(skill->getShortName());
    }
    // Subtracting 1 keeps a full page from opening an empty one: 10 names give 9 / 5 = 1, so pages
    // 0 and 1, and 11 names give page 2 as well. The cast comes before the subtraction because an
    // unsigned 0 would wrap round; with no names the result is page 0.
    const int lastPage = std::max(0, static_cast<int>(names.size()) - 1) / kSkillsPerPage;
    // Catches a step past either end, and a list that has become shorter since the last refresh.
    _skillPage = std::clamp(_skillPage, 0, lastPage);

    const Node* menu = getChildByTag(kTagMenu);
    auto* next = menu->getChildByTag<MenuItem>(kTagNext);
    auto* prev = menu->getChildByTag<MenuItem>(kTagPrev);
    for (Node* part : std::initializer_list<Node*>{next, prev, getChildByTag(kTagPagerPlate)})
        part->setVisible(lastPage > 0);
    next->setEnabled(_skillPage < lastPage);
    prev->setEnabled(_skillPage > 0);

    // Page 2 starts at index 10. Rows beyond the last name are set to an empty text, which also
    // wipes what the previous page left there.
    std::size_t index = _skillPage * kSkillsPerPage;
    for (Label* label : _skillLabels) label->setString(index < names.size() ? names[index++] : "");
}

void ModeStatusLayer::onSkillPagerClicked(MenuItem* button) {
    // Steps without a check of its own; updateView() clamps the page before it is used.
    _skillPage += button->getTag() == kTagNext ? 1 : -1;
    updateView();
    ui::playEffect(kEffSelect);
}
