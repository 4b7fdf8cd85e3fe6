// The speeds that the game is held to. Run with GALLIUM_NOOP=1 to leave the rasteriser out of those that draw.
//
//   campaign        x_real_time   300 or more, with every save synced to the disk
//   heaviest_scene  p99_ms        under 1
//   build_battle    slowest_ms    under one frame, 16.7
//   build_hub       Time          under one frame
//   launch          Time          under 500 ms

#include <GLES2/gl2.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameMainLayer.h"
#include "bench/Apart.h"
#include "engine/scene/Director.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Fighter.h"

namespace {

using bench::Figures;
using bench::timeOf;

constexpr double kMillisecondsASecond = 1000;
constexpr double kSecondsAnHour = 60 * 60;

drive::Options firstStart() {
    std::filesystem::remove_all(BRONTELS_SAVES);
    std::filesystem::create_directories(BRONTELS_SAVES);
    return {.saveFolder = BRONTELS_SAVES, .assetFolder = BRONTELS_ASSETS};
}

/// Everything open, the top level, every skill and the best hammer.
void finishTheGame() {
    AppData& app = *AppData::sharedInstance();
    for (const QuestData* quest : app.getQuestDataList()) {
        for (QuestDetailData* stage : quest->getDetailArr()) {
            stage->setIsOpen(!stage->getIsSecret());
            stage->addResult(true, QuestDetailData::kStarCntMax);
        }
    }
    app.updateQuestStarCnt();
    app.updateReleaseWeaponData();
    app.getSkillDataAtId(SkillId::kLevelLimitBreak)->buy();
    for (SkillData* skill : app.getSkillDataList()) {
        while (skill->buy()) continue;
    }
    app.getPlayerData()->setExp(PlayerData::kExpMax);
    app.getPlayerData()->setWeaponId(WeaponId::kThunder);
    app.saveData(true);
}

void drawFrame() {
    engine::Director::instance().draw();
    glFinish();
}

double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

/// From an empty save to the top of the passage, without drawing.
Figures campaign() {
    drive::Driver driver(firstStart());
    bot::Bot bot(driver);
    const double seconds = timeOf([&] { bot.playUntil(bot::Bot::hasWonEverything); });
    const bot::Diary& diary = bot.diary();
    return {
        seconds,
        {{"x_real_time", diary.hours * kSecondsAnHour / seconds}, {"hours", diary.hours}, {"battles", diary.battles}}};
}

/// A minute of the score attack. A frame is its touches, its update and its drawing; Time is the median.
Figures heaviestScene() {
    drive::Driver driver(firstStart());
    finishTheGame();
    driver.needGraphics();
    driver.battle(QuestId::kScoreAttack, StageId::kScoreAttackSecond);
    const ZQVGameScene& scene = *ZQVGameScene::sharedInstance();

    bot::Hand hand(driver);
    hand.setOnFrame(drawFrame);
    bot::Fighter fighter(hand, *scene.getMainLayer());
    std::vector<double> frames;
    while (scene.getState() != GameState::Ended) frames.push_back(timeOf([&] { fighter.playFrame(); }));
    return {percentile(frames, 50),
            {{"p99_ms", percentile(frames, 99) * kMillisecondsASecond}, {"score", scene.getMainLayer()->getScore()}}};
}

/// Every stage, floor and level once, each until it is on stage and the one before is gone. Time is the median.
Figures buildBattle() {
    drive::Driver driver(firstStart());
    finishTheGame();
    AppData& app = *AppData::sharedInstance();
    std::vector<double> builds;
    for (const QuestData* quest : app.getQuestDataList()) {
        for (const QuestDetailData* stage : quest->getDetailArr()) {
            const int floors = stage->getIsBasement()  ? AppData::kBasementFloorMax
                               : stage->getIsPassage() ? AppData::kPassageLevelMax
                                                       : 1;
            for (int floor = 1; floor <= floors; ++floor) {
                app.setQuestEp1SecretLevel(floor);
                app.setQuestEp3EndlessLevel(floor);
                builds.push_back(timeOf([&] { driver.battle(stage->getQuestId(), stage->getDetailId()); }));
            }
        }
    }
    return {percentile(builds, 50),
            {{"slowest_ms", percentile(builds, 100) * kMillisecondsASecond}, {"battles", std::size(builds)}}};
}

/// On the way back from a battle. Time is the median; what it has over cpu_ms is the wait for three synced saves.
Figures buildHub() {
    constexpr int kVisits = 100;
    drive::Driver driver(firstStart());
    finishTheGame();
    std::vector<double> builds;
    std::clock_t ticks = 0;
    for (int visit = 0; visit < kVisits; ++visit) {
        driver.battle(QuestId::kEp3Last, StageId::kFirst);
        const std::clock_t start = std::clock();
        builds.push_back(timeOf([&] { driver.hub(); }));
        ticks += std::clock() - start;
    }
    return {percentile(builds, 50),
            {{"slowest_ms", percentile(builds, 100) * kMillisecondsASecond},
             {"cpu_ms", ticks * kMillisecondsASecond / CLOCKS_PER_SEC / kVisits}}};
}

/// Until the title is drawn, loading the GL driver and compiling the shaders included.
Figures launch() {
    const drive::Options options = firstStart();
    std::optional<drive::Driver> driver;
    return {timeOf([&] {
        driver.emplace(options).needGraphics();
        drawFrame();
    })};
}

[[maybe_unused]] const benchmark::internal::Benchmark* const kBenchmarks[] = {
    bench::addApart("campaign", campaign)->Unit(benchmark::kSecond),
    bench::addApart("heaviest_scene", heaviestScene, 3),
    bench::addApart("build_battle", buildBattle),
    bench::addApart("build_hub", buildHub),
    bench::addApart("launch", launch, 5),
};

}  // namespace
