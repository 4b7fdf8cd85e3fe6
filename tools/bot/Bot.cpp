/*
 * Plays the game scene by scene. Each round looks at the running scene's type and hands it to the
 * matching routine, which acts through the Hand until another scene is running. The hub is where
 * decisions fall: it spends first, then ends the day or starts a stage. Battle results go back to
 * the route, which picks the next stage, and the diary keeps the totals. Getting nowhere ends in
 * Stuck.
 */
#include "tools/bot/Bot.h"

#include "Classes/Data/AppData.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "engine/core/Format.h"
#include "tools/bot/Fighter.h"
#include "tools/bot/Hub.h"
#include "tools/drive/Nodes.h"
#include "tools/drive/SceneTree.h"

using engine::format;

namespace bot {
namespace {

constexpr double kHoursADay = 1;
constexpr double kSecondsAnHour = 60 * 60;
constexpr int kMostDefeatsInARow = 25;

}  // namespace

std::ostream& operator<<(std::ostream& out, const Diary& diary) {
    return out << format("%d battles (%d lost), %d purchases, %d stories, %.1f hours over %d days", diary.battles,
                         diary.defeats, diary.purchases, diary.stories.size(), diary.hours, diary.days);
}

void Bot::playUntil(const std::function<bool()>& isDone) {
    while (!isDone()) playScene();
}

void Bot::playScene() {
    // Holds a reference, so the old scene stays alive for the comparison below and its address
    // cannot pass to a new one.
    const engine::RefPtr scene = engine::Director::instance().getRunningScene();
    if (auto* hub = dynamic_cast<ModeScene*>(scene.get())) {
        visitHub(*hub);
    } else if (auto* battle = dynamic_cast<ZQVGameScene*>(scene.get())) {
        fight(*battle);
    } else if (dynamic_cast<ScenarioScene*>(scene.get())) {
        // Read before tapping, while this story is still the running one.
        const int id = AppData::sharedInstance()->getLastScenarioId();
        tapThrough(*scene, format("the end of story %d", id));
        _diary.stories.insert(id);
    } else {
        _hand.tapButton("cmm_btn_start");  // The title and the how-to page.
    }
    if (runningScene() == scene) throw Stuck("Found no way out of " + drive::classNameOf(*scene));
    _diary.hours = _hand.getSeconds() / kSecondsAnHour;
}

void Bot::visitHub(ModeScene& scene) {
    Hub hub(_hand, scene);
    hub.acceptPresents();
    hub.exchangeDiamonds();
    // Chosen afresh after each purchase, since buying changes what the next choice is based on.
    while (const std::optional<Purchase> purchase = choosePurchase()) {
        hub.buy(*purchase);
        ++_diary.purchases;
    }

    // The hours are a running total, so day 3 ends once 3 hours have been played. They are updated
    // between scenes, and a battle under way is never cut short.
    if (_diary.hours >= _diary.days * kHoursADay) {
        hub.leaveForTitle();
        _hand.sleepUntilTomorrow();
        ++_diary.days;
    } else if (_dayOfLastScoreAttack < _diary.days &&
               AppData::sharedInstance()->getQuestDataAtId(QuestId::kScoreAttack)->getIsOpen()) {
        // Noted before the start, which limits score attacks to one a day. The initial 0 lets the
        // first take place on day 1.
        _dayOfLastScoreAttack = _diary.days;
        hub.start({QuestId::kScoreAttack, StageId::kScoreAttackSecond});
    } else {
        hub.start(_route.chooseStage());
    }
}

void Bot::fight(ZQVGameScene& scene) {
    const PlayedStage stage = PlayedStage::last();
    const std::string name = stage.getName();
    const GameMainLayer& field = *scene.getMainLayer();
    if (!field.getStageSprite()) throw Stuck("There is no ground in " + name);

    Fighter fighter(_hand, field);
    _hand.repeatUntil([&] { fighter.playFrame(); }, [&] { return scene.getState() == GameState::Ended; },
                      "the end of " + name);
    // The battle can end with the finger down. It has to come up before the taps below press at
    // the same spot.
    _hand.release();

    const bool isCleared = field.getEndType() == GameEndType::Cleared;
    ++_diary.battles;
    _diary.defeats += !isCleared;
    _route.noteResult(stage, isCleared);
    // Twenty-five defeats in a row are put up with; the next one gives up.
    if (_route.getDefeatsInARow() > kMostDefeatsInARow) throw Stuck("Cannot win " + name);
    tapThrough(scene, "the end of the result of " + name);
}

void Bot::tapThrough(const engine::Scene& scene, const std::string& what) {
    _hand.repeatUntil([&] { _hand.tapAnywhere(); }, [&] { return runningScene() != &scene; }, what);
}

}  // namespace bot
