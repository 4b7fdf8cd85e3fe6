/*
 * Plays scores, times, stages, planets and logins into the info entities and checks what they
 * keep. Most tests send an entity through toText() and fromText(), so one comparison covers both
 * its totals and its way through JSON. The expected texts list their keys in alphabetical order,
 * because a picojson object is a sorted map.
 */
#include "Classes/Entities/PlanetInfoEntity.h"
#include "Classes/Entities/StageInfoEntity.h"
#include "Classes/Entities/ZQVCommonInfoEntity.h"
#include "Classes/Entities/ZQVTimeScoreInfoEntity.h"
#include "tests/data/DataTest.h"

namespace {

using engine::make;
using testing::Contains;
using testing::ElementsAre;
using InfoEntitiesTest = DataTest;

std::string toText(IJson& entity) {
    return picojson::value(entity.getJsonObject()).serialize();
}

template <class Entity>
Entity& fromText(const std::string& text) {
    picojson::value value;
    EXPECT_EQ(picojson::parse(value, text), "");
    Entity& entity = *make<Entity>();
    entity.setJsonValue(value);
    return entity;
}

// All five scores count as plays, but -1 adds nothing to the total: 70 + 30 + 50 = 150. The best
// is the highest for sort type 1 and the lowest for 0, where 0 and -1 are passed over as no score.
// The crack count keeps its maximum, 4.
TEST_F(InfoEntitiesTest, AScoreRecordKeepsItsBestAndWhatWasSubmitted) {
    const struct {
        int sortType;
        double best;
        std::vector<std::string> logged;
    } cases[] = {
        {1, 70, {"ScoreSubmitted: 「0.000000」 -> 「70.000000」 (DESC)", "ScoreSubmitted: 「50.000000」 (DESC)"}},
        {0, 30, {"ScoreSubmitted: new -> 「30.000000」 (ASC)", "ScoreSubmitted: 「50.000000」 (ASC)"}},
    };
    for (const auto& c : cases) {
        auto& record = *make<ZQVScoreInfoEntity>();
        record.setSortType(c.sortType);
        for (const double score : {70, 30, 0, -1, 50}) record.updateScore(score);
        record.updateCrackCnt(4);
        record.updateCrackCnt(2);

        log.lines.clear();
        record.updateSubmittedScore(record.getSubmitScore());
        // Once the best is submitted, getSubmitScore() offers the latest score, 50. That is logged
        // but does not replace the better one, so submitedScore still equals the best.
        record.updateSubmittedScore(record.getSubmitScore());
        EXPECT_EQ(log.lines, c.logged);
        EXPECT_EQ(toText(fromText<ZQVScoreInfoEntity>(toText(record))),
                  engine::format(R"({"crackCnt":4,"highScore":%g,"playCount":5,"submitedScore":%g,"totalScore":150})",
                                 c.best, c.best));
        EXPECT_EQ(record.compareBestScore(30, 70), c.best);
        EXPECT_EQ(record.compareBestScore(0, 5), 5);
        EXPECT_EQ(record.compareBestScore(5, 0), 5);
    }
}

TEST_F(InfoEntitiesTest, ATimeRecordTakesItsBestFromTimesOnly) {
    auto& record = *make<ZQVTimeScoreInfoEntity>();
    record.setUnit("s");
    record.setFixedPoint(2);
    record.updateScore(1);
    record.updateTime(12.349);
    record.updateTime(20);
    // The time is cut and not rounded, as 12.349 would otherwise read 12.35. The lower time is the
    // best. updateTime() leaves play count and total alone, so both come from the single
    // updateScore(1), which in turn does not touch the best.
    EXPECT_EQ(record.getFormattedScore(record.getHighScore(), true), "12.34s");
    EXPECT_EQ(record.getFormattedScoreDef(true), "---s");
    EXPECT_EQ(record.getPlayCount(), 1);
    EXPECT_EQ(record.getTotalScore(), 1);
}

TEST_F(InfoEntitiesTest, StagesOpenOneByOneBehindTheirGates) {
    auto& stages = *make<StageInfoEntity>();
    const auto play = [&stages](int index, int stars, bool cleared) {
        stages.setSelectedStageIdx(index);
        stages.updateScore(stars, cleared, 10.3);
    };
    const auto enabled = [](StageInfoEntity& list) {
        std::vector<int> indices;
        // Starts below the first index and ends one past the last, so both ends must be refused.
        for (int i = -1; i <= StageInfoEntity::kStageCnt; ++i) {
            if (list.getStageIdxEnabled(i)) indices.push_back(i);
        }
        return indices;
    };
    // Index -1 is ignored, which leaves four plays. The lost play of stage 0 earns no stars and
    // the weaker repeat of stage 4 does not lower its 2, so the stars are 2 + 3 = 5. Four times
    // 10.3 reads as 41; cutting each play to 10 first would give 40.
    play(-1, 3, true);
    play(0, 3, false);
    play(4, 2, true);
    play(4, 1, true);
    play(14, 3, true);
    EXPECT_THAT(enabled(stages), ElementsAre(0, 4));
    stages.setIsUnlock1(true);
    stages.setIsUnlock3(true);

    auto& copy = fromText<StageInfoEntity>(toText(stages));
    // Stages 5 and 15 follow the cleared 4 and 14 but join only once the unlocks are set, and the
    // copy shows that the unlocks are saved. Stage 14 stays shut despite its own clear.
    EXPECT_THAT(enabled(copy), ElementsAre(0, 4, 5, 15));
    EXPECT_EQ(copy.getStarCntAll(), 5);
    EXPECT_EQ(copy.getPlayCntAll(), 4);
    EXPECT_EQ(copy.getTotalScoreAll(), 41);

    // The overload without stars is refused here: it logs a message and counts no play.
    stages.updateScore(5.0);
    EXPECT_EQ(stages.getPlayCount(), 0);
    EXPECT_THAT(log.lines, Contains("この関数は利用出来ません。"));
}

// Indices end at 35. The average is 0 before the first play, then (0.25 + 0.5) / 2 = 0.375, which
// a double holds exactly. Only the planet that was played appears in the text.
TEST_F(InfoEntitiesTest, PlanetsSumTheirPlays) {
    auto& planets = *make<PlanetInfoEntity>();
    EXPECT_EQ(planets.getDetailEntityAtIdx(36), nullptr);
    PlanetDetailInfoEntity& planet = *planets.getDetailEntityAtIdx(35);
    EXPECT_EQ(planet.getPowAvgRate(), 0);
    EXPECT_EQ(planets.getCrackedCnt(), 0);
    planet.updateInfo(true, 30, 0.25);
    planet.updateInfo(false, 10, 0.5);
    EXPECT_EQ(planet.getPowAvgRate(), 0.375);
    EXPECT_EQ(planets.getCrackedCnt(), 1);
    EXPECT_EQ(toText(fromText<PlanetInfoEntity>(toText(planets))),
              R"({"detailDic":{"pl_35":{"cCnt":1,"highPr":0.5,"highSc":30,"pCnt":2,"totalPr":0.75,"totalSc":40}}})");
}

TEST_F(InfoEntitiesTest, TheLoginTimeTravelsAsText) {
    auto& common = fromText<ZQVCommonInfoEntity>(R"({"isSound": false, "isOver2": true, "lastLoginTime": "86400"})");
    EXPECT_EQ(common.getLastLoginTime(), 86400);
    EXPECT_TRUE(common.isDailyLogin());
    // The clock stands still, so after this update the last login is today and no longer counts as
    // a new day.
    common.updateLoginTime();
    EXPECT_FALSE(common.isDailyLogin());
    EXPECT_EQ(toText(common), R"({"isExplain":false,"isFirstLogin":false,"isOver1":false,"isOver2":true,)"
                              R"("isReview":false,"isSnsPosted":false,"isSound":false,"lastLoginTime":"1740052800"})");
}

// A value of the wrong type, or a login time that is no number, leaves the default in place.
// Numbers are fitted to their field: -2.5 becomes -3, and 1e300 becomes the largest int, which one
// more play must not overflow. The two scores of 1e308 would add up to infinity, which JSON cannot
// hold, so the total stops at the largest double.
TEST_F(InfoEntitiesTest, JsonOfTheWrongKindChangesNothingAndOddNumbersAreMadeToFit) {
    const std::string fresh = toText(*make<ZQVCommonInfoEntity>());
    for (const char* text : {"null", "[1]", R"({"isSound": 0, "lastLoginTime": 5})", R"({"lastLoginTime": "soon"})"}) {
        EXPECT_EQ(toText(fromText<ZQVCommonInfoEntity>(text)), fresh) << text;
    }

    auto& stage =
        fromText<StageDetailInfoEntity>(R"({"clearCnt": -2.5, "playCnt": 1e300, "starCnt": "3", "totalScore": 1e308})");
    stage.addPlayCnt(1);
    stage.addScore(1e308);
    EXPECT_EQ(toText(stage),
              R"({"clearCnt":-3,"playCnt":2147483647,"starCnt":0,"totalScore":1.7976931348623157e+308})");
}

}  // namespace
