// Builds every stage of the game and looks it over. The game fixture fails a test for any id that a catalogue lacks
// and any picture that no sheet has.

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "engine/core/Format.h"
#include "engine/render/FrameCache.h"
#include "tests/stages/StageTest.h"

using namespace engine;

namespace {

// Each stage of a range is built this many times, with different draws.
constexpr int kSeeds = 3;

struct Footprint {
    explicit Footprint(const ObjectSprite* object)
        : left(object->getBasePosition().x),
          right(left + object->getSize().width),
          bottom(object->getBasePosition().y),
          top(bottom + object->getSize().height) {}

    // Edges that merely touch do not count, so neighbours side by side and objects stacked on one
    // another are no overlap.
    bool sharesColumn(const Footprint& other) const { return left < other.right && other.left < right; }
    bool overlaps(const Footprint& other) const {
        return sharesColumn(other) && bottom < other.top && other.bottom < top;
    }
    // Asks for exactly equal heights: the smallest gap or sinking in counts as no support.
    bool restsOn(const Footprint& other) const { return sharesColumn(other) && bottom == other.top; }

    // The order of declaration matters, because members are initialised in it: `right` is worked
    // out from `left`, and `top` from `bottom`.
    float left, right, bottom, top;
};

class EveryStage : public StageTest {
protected:
    void inspect(int questId, int firstStage, int lastStage) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Fixed seeds make a failure repeatable; quest 3 with seed 2 draws from 2003. The
            // source runs on through the range, so a stage built alone may come out differently.
            platform().random = std::make_shared<SeededRandomSource>(seed * 1000 + questId);
            for (int stageId = firstStage; stageId <= lastStage; ++stageId) {
                SCOPED_TRACE(format("quest %d, stage %d, seed %d", questId, stageId, seed));
                StageSprite& stage = build(questId, stageId);
                inspect(stage);
                // The object added last must end before the goal. This needs a stage that has at
                // least one object.
                EXPECT_LE(Footprint(stage.getEnemyArr().at(stage.getEnemyArr().size() - 1)).right,
                          stage.getEndLength());
            }
        }
    }

    void inspect(StageSprite& stage) {
        const std::vector<Footprint> all(stage.getEnemyArr().begin(), stage.getEnemyArr().end());
        for (auto it = all.begin(); it != all.end(); ++it) {
            // Evaluated only when a check fails. The index fits because `describe` keeps the
            // array's order, provided that all objects lie on tiles 0 to 1000.
            const auto name = [&] { return describe(stage).at(it - all.begin()); };
            EXPECT_TRUE(it->bottom == 0 || std::ranges::any_of(all, [&](auto& other) { return it->restsOn(other); }))
                << name() << " floats";
            // Looks at earlier objects only, which takes each pair once and spares an object the
            // comparison with itself.
            EXPECT_TRUE(std::none_of(all.begin(), it, [&](auto& other) { return it->overlaps(other); }))
                << name() << " overlaps another";
        }
        // A block shows its last picture only as it breaks.
        for (const BlockObjectSprite* block : objectsOf<BlockObjectSprite>(stage)) {
            // Called for the lookup alone; the result is not needed.
            FrameCache::instance().find(format("game_obj_%02d_%02d_03.png", block->getStageId(), block->getType()));
        }
    }
};

TEST_F(EveryStage, OfTheFirstEpisodeStandsFirm) {
    for (int quest = QuestId::kFirst; quest <= QuestId::kEp1Last; ++quest) inspect(quest, 1, StageId::kShortQuestLast);
    inspect(QuestId::kEp1Last, StageId::kHiddenBoss, StageId::kHiddenBoss);
}

TEST_F(EveryStage, OfTheLaterEpisodesStandsFirm) {
    for (int quest = QuestId::kEp2First; quest <= QuestId::kEp3Last; ++quest) {
        inspect(quest, 1, StageId::kLongQuestLast);
    }
    inspect(QuestId::kEp3HiddenBoss, StageId::kHiddenBoss, StageId::kHiddenBoss);
}

TEST_F(EveryStage, OfTheBasementStandsFirm) {
    inspect(QuestId::kBasement, 1, AppData::kBasementFloorMax);
}

TEST_F(EveryStage, OfThePassageStandsFirm) {
    inspect(QuestId::kPassage, 1, AppData::kPassageLevelMax);
}

TEST_F(EveryStage, OfTheScoreAttackStandsFirm) {
    for (const int stageId : {StageId::kFirst, StageId::kScoreAttackSecond}) {
        StageSprite& stage = build(QuestId::kScoreAttack, stageId);
        // The opening already brings walls 1 and 2. The single-stage `inspect` follows because a
        // score attack has an end length of 0, which the check of the last object's edge would
        // reject.
        for (int wall = 3; wall <= 31; ++wall) stage.addPattern(wall - 1, wall);
        inspect(stage);
    }
}

}  // namespace
