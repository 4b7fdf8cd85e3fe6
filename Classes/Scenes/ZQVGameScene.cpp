// The course of a battle: count-in, pause, end and the way out.

#include "Classes/Scenes/ZQVGameScene.h"

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameEffLayer.h"
#include "Classes/Layers/battle/GameInfoLayer.h"
#include "Classes/Layers/battle/GameTrainingMainLayer.h"
#include "Classes/Layers/battle/ZQVGamePauseLayer.h"
#include "Classes/Layers/battle/ZQVGameResultLayer.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// Also the drawing order.
enum Tag { kBgTag, kMainTag, kEffTag, kInfoTag, kPauseTag, kResultTag };

// The same name starts and stops the timer, in onEnter and onStart.
constexpr char kCountInTimer[] = "countIn";
constexpr float kCountInTime = 0.7f;
constexpr float kResultDelay = 0.8f;
// Used under the pause, under the result and on the way out; 1 is the level during play.
constexpr float kQuietVolume = 0.2f;

ZQVSoundManager& sound() {
    return *ZQVMainManager::getSoundManager();
}

}  // namespace

bool ZQVGameScene::init() {
    if (!BaseScene::init()) return false;
    // Read before the layers are made, because it decides the kind of field, the background and
    // later the music.
    _played = PlayedStage::last();

    // Score attack brings its own field class, which the rest of the scene handles through the
    // GameMainLayer pointer.
    GameMainLayer* field = _played.isScoreAttack() ? make<GameTrainingMainLayer>() : make<GameMainLayer>();
    _mainLayer = addChild(field, kMainTag, kMainTag);
    _effLayer = addChild(make<GameEffLayer>(), kEffTag, kEffTag);
    _infoLayer = addChild(make<GameInfoLayer>(), kInfoTag, kInfoTag);
    _pauseLayer = addChild(ZQVGamePauseLayer::create(), kPauseTag, kPauseTag);
    _resultLayer = addChild(make<ZQVGameResultLayer>(), kResultTag, kResultTag);
    // Added last but drawn at the very back, since kBgTag is the lowest tag.
    _bgLayer = addChild(GameBgLayer::create(_played.getPlaceId()), kBgTag, kBgTag);
    _mainLayer->setBgDelegate(_bgLayer);
    // Only the layout is that of a running battle. The state stays SettingUp until onStart, so the
    // info layer already shows during the count-in.
    applyLayout(GameState::Running);

    OsUtils::sharedUtils()->sendAnalyticsScene("GameView");
    OsUtils::sharedUtils()->sendAnalyticsEvent("Quest", "PLay", _played.getAnalyticsLabel(), 0);
    return true;
}

void ZQVGameScene::onEnter() {
    BaseScene::onEnter();
    OsUtils::sharedUtils()->hideBanner();
    observe(kNotificationEnterBackground, [this](Ref* payload) { onEnterBackground(payload); });
    schedule(kCountInTimer, 0.0f, [this](float dt) { countIn(dt); });
}

// Letting go comes last, because the shared pointer may hold the final reference to this scene.
void ZQVGameScene::cleanup() {
    BaseScene::cleanup();
    releaseSharedInstance(this);
}

// Pauses a running battle only. One that is still counting in, already paused or over is left as
// it is.
void ZQVGameScene::onEnterBackground(Ref* /*payload*/) {
    if (_state == GameState::Running) runPause();
}

// Takes the state as an argument because layout and _state do not change together: after the end
// _state is Ended at once, while the result layout follows 0.8 seconds later.
void ZQVGameScene::applyLayout(GameState state) {
    _infoLayer->setVisible(state == GameState::Running);
    _mainLayer->setTouchEnabled(state == GameState::Running);
    _pauseLayer->setVisible(state == GameState::Paused);
    _resultLayer->setVisible(state == GameState::Ended);
    _resultLayer->setTouchEnabled(state == GameState::Ended);
}

/// The scene itself is never paused, because it must go on delivering the platform's answers.
void ZQVGameScene::countIn(float dt) {
    // A pause freezes the count without resetting it: paused after 0.4 seconds, it needs another
    // 0.3 after the resume.
    if (_state != GameState::Paused) _countInElapsed += dt;
    if (hasReached(_countInElapsed, kCountInTime)) onStart();
}

void ZQVGameScene::onStart() {
    // Without this the elapsed time would stay past the limit and countIn would start the game
    // again on the next frame.
    unschedule(kCountInTimer);
    _mainLayer->startGame();
    if (!_isStarted) {
        // A track that is already playing runs on instead of starting over.
        if (!sound().isPlayBgmId(_played.getBgmId())) sound().playBgm(_played.getBgmId());
        sound().setBgmVolume(1);
    }
    _isStarted = true;
    _state = GameState::Running;
}

void ZQVGameScene::runPause() {
    // Turns away a second pause and a pause after the end, so neither can overwrite the state.
    if (!getPauseEnable()) return;
    sound().setBgmVolume(kQuietVolume);
    _mainLayer->pauseGame();
    _infoLayer->pauseGame();
    applyLayout(GameState::Paused);
    OsUtils::sharedUtils()->sendAnalyticsScene("PauseView");
    _state = GameState::Paused;
}

void ZQVGameScene::runResume() {
    if (_state != GameState::Paused) return;
    sound().setBgmVolume(1);
    // After a pause during the count-in the field stays still here; countIn goes on and starts it
    // through onStart.
    if (_isStarted) _mainLayer->startGame();
    _infoLayer->resumeGame();
    applyLayout(GameState::Running);
    OsUtils::sharedUtils()->hideBanner();
    OsUtils::sharedUtils()->hideAdsResultBanner();
    _state = GameState::Running;
}

void ZQVGameScene::onGameover() {
    _mainLayer->stopGame();
    // Saved before the delay, so the outcome is kept even if the player quits before the result
    // appears.
    saveData();
    scheduleOnce("result", kResultDelay, [this](float) { onGameoverEnded(); });
    _isStarted = false;
    _state = GameState::Ended;
}

void ZQVGameScene::onGameoverEnded() {
    sound().setBgmVolume(kQuietVolume);
    showResult();
}

void ZQVGameScene::showResult() {
    _resultLayer->showResult(_mainLayer->getEndType());
    applyLayout(GameState::Ended);
    OsUtils::sharedUtils()->sendAnalyticsScene("ResultView");
}

void ZQVGameScene::runGotoScenario() {
    if (_isSceneChanged) return;
    const std::optional<int> scenarioId = getEarnedScenarioId();
    // Must come before prepareToLeave, which sets _isSceneChanged and would make runGotoMode
    // return without leaving.
    if (!scenarioId) return runGotoMode();
    prepareToLeave();
    // ScenarioScene reads this id in its init, so it has to be stored before the scene is made.
    AppData::sharedInstance()->setLastScenarioId(*scenarioId);
    Director::instance().replaceScene(make<ScenarioScene>());
}

void ZQVGameScene::runGotoMode() {
    if (_isSceneChanged) return;
    prepareToLeave();
    Director::instance().replaceScene(ModeScene::createSharedInstance());
}

void ZQVGameScene::prepareToLeave() {
    // From here on both ways out return early, so a second tap cannot replace the scene twice.
    _isSceneChanged = true;
    OsUtils::sharedUtils()->hideAdsResultBanner();
    sound().setBgmVolume(kQuietVolume);
    sound().stopBgm();
}
