/*
 * Drives a battle from tests: it starts a quest, sets up the field, plays input through simulated
 * frames and gathers what happened. The steps that wait have a limit or an ending condition, and
 * missing it fails the test.
 */
#include "tests/battle/Battle.h"

#include <algorithm>

#include "Classes/Parts/RpgLabel.h"

using namespace engine;

// Replaces the platform's random source, so every later draw from it gives this value until
// another source is installed.
void fixChance(std::uint32_t value) {
    struct Fixed final : RandomSource {
        std::uint32_t next() override { return value; }
        std::uint32_t value = 0;
    };
    const auto source = std::make_shared<Fixed>();
    source->value = value;
    platform().random = source;
}

DamageEntity* strike(HpSprite& target, float strength, int waveNumber) {
    AttackEntity* attack = AttackEntity::create();
    attack->setAttackCnt(waveNumber);
    return target.runDamage(attack, strength);
}

void Battle::start(int questId, int detailId) {
    battle(questId, detailId);
    // A failed assertion leaves just this function; the calling test carries on.
    ASSERT_TRUE(runUntil([] { return battleScene().getState() == GameState::Running; }, 1));
}

void Battle::startEmpty(int questId, int detailId) {
    battle(questId, detailId);
    // Loops over a copy, because removing a sprite may change the stage's own array.
    for (ObjectSprite* object : RefVector<ObjectSprite>(stage().getEnemyArr())) object->removeSprite();
    ASSERT_TRUE(runUntil([] { return battleScene().getState() == GameState::Running; }, 1));
}

BlockObjectSprite* Battle::addWall(float x) {
    BlockObjectSprite* wall = stage().createBlock(101, {x, 0}, nullptr);
    wall->setHpMax(1e6);
    wall->sethp(1e6);
    return wall;
}

// Takes 0.7 seconds longer than the hold: holding for 0.3 moves the battle on by a full second.
void Battle::swing(double holdSeconds) {
    down(kFinger);
    runFor(holdSeconds);
    up(kFinger);
    runFor(0.7);
}

// The returned list is the member itself, so it goes on filling as the battle runs, and the next
// call empties it. A payload of another type is recorded as null.
const std::vector<Battle::Wave>& Battle::listen(const char* notification) {
    _waves.clear();
    battleScene().observe(notification, [this](Ref* payload) {
        _waves.push_back({field().getTime(), dynamic_cast<AttackEntity*>(payload)});
    });
    return _waves;
}

void Battle::win() {
    step();
    // One unit short of the end, from where the battle has a second to finish.
    hero().setPositionX(stage().getEndLength() - 1);
    ASSERT_TRUE(runUntil([this] { return hasEnded(); }, 1));
}

std::vector<std::string> Battle::readResult() {
    std::vector<std::string> lines;
    // A line that grows is the same line, typed further.
    const auto note = [&lines](const std::string& row) {
        // After "Sco", the row "Score 10" replaces it; if "Sco" shows up again later, it is
        // dropped as the start of a known line.
        const auto known = std::ranges::find_if(lines, [&](const auto& line) { return row.starts_with(line); });
        if (known != lines.end()) {
            *known = row;
        } else if (std::ranges::none_of(lines, [&](const auto& line) { return line.starts_with(row); })) {
            lines.push_back(row);
        }
    };
    // Runs as the waiting condition, so it reads the texts before a tap can change them, and ends
    // once the game scene is left.
    const auto tapOn = [&] {
        if (!isIn<ZQVGameScene>()) return true;
        std::ranges::for_each(shownTexts(findNode<RpgLabel>()), note);
        // Presses on frames 0, 60, 120 and releases one frame later, so each press is a separate
        // tap.
        if (frame() % 60 == 0) down(kFinger);
        if (frame() % 60 == 1) up(kFinger);
        return false;
    };
    // Not an ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(runUntil(tapOn));
    return lines;
}
