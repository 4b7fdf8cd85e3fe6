/*
 * Hosts the game without a window. The constructor puts the simulated platform in place and starts
 * the renderer; from then on time moves only when the driver advances its clock. Input methods
 * hand over their event without running a frame, so a step must follow before the game's frame
 * update can act on it. The methods that open a scene check their request first, then share one
 * path that steps through the transition.
 */
#include "tools/drive/Driver.h"

#include "Classes/Data/AppData.h"
#include "Classes/GameApplication.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using engine::Director;

namespace drive {

Driver::Driver(const Options& options) : _clock(std::make_shared<engine::ManualClock>(options.now)) {
    if (engine::Application::current()) throw Refused("The game has been launched already in this process");
    // The one recorder serves as both Java side and audio, which puts their events in a single
    // list. All this and the folders are set before the renderer starts, so whatever that brings
    // up finds them ready.
    engine::platform() = {_recorder, _recorder, _clock, std::make_shared<engine::SeededRandomSource>(options.seed),
                          options.language};
    engine::files::setAssetFolder(options.assetFolder);
    engine::files::setWritableFolder(options.saveFolder);
    startRenderer(kSurfaceWidth, kSurfaceHeight);
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the update, so the frame sees its own time. Sixty steps make one
        // second.
        _clock->advance(1.0 / kFramesPerSecond);
        ++_frame;
        Director::instance().update();
    }
}

void Driver::touch(engine::TouchPhase phase, engine::Vec2 location) {
    // The touch id is 0 throughout, so there is just one finger.
    engine::Input::instance().touch(phase, {0, location});
}

void Driver::tap(engine::Vec2 location) {
    down(location);
    // Keeps press and release in separate frames.
    step();
    up(location);
    step();
}

void Driver::back() {
    engine::Input::instance().backKey();
}

void Driver::background() {
    engine::Application::current()->setInBackground(true);
}

void Driver::foreground() {
    engine::Application::current()->setInBackground(false);
}

void Driver::loseContext() {
    // Drops the old context first. The member then stays empty until needGraphics makes a new one.
    _context.reset();
    startRenderer(kSurfaceWidth, kSurfaceHeight);
}

void Driver::answer(int tag, bool isPositive) {
    OsUtils::sharedUtils()->reserveResultDialog(tag, isPositive);
}

void Driver::battle(int questId, int detailId) {
    AppData* data = AppData::sharedInstance();
    if (!data->getQuestDetailDataAtId(questId, detailId)) {
        throw Refused(engine::format("There is no stage %d in quest %d", detailId, questId));
    }
    // open checks this as well, but by then the ids would be stored and the scene built.
    requireRunningLoop();
    // The scene is created without arguments, so the choice of stage has to be in the records
    // beforehand.
    data->setLastQuestId(questId);
    data->setLastQuestDetailId(detailId);
    open(ZQVGameScene::createSharedInstance());
}

void Driver::story(int scenarioId) {
    if (!ScenarioScene::hasStory(scenarioId)) throw Refused(engine::format("There is no story %d", scenarioId));
    requireRunningLoop();
    AppData::sharedInstance()->setLastScenarioId(scenarioId);
    open(engine::make<ScenarioScene>());
}

void Driver::hub() {
    requireRunningLoop();
    open(ModeScene::createSharedInstance());
}

void Driver::open(engine::Scene* scene) {
    requireRunningLoop();
    if (!scene) throw Refused("The scene could not be built");
    Director& director = Director::instance();
    // The loop below also watches isAnimating: if the game stops its frame loop during the
    // transition, stepping would no longer bring the change to an end.
    director.replaceScene(ZQVMainManager::getGameManager()->getTransition(scene));
    while (director.isChangingScene() && director.isAnimating()) step();
}

void Driver::requireRunningLoop() const {
    if (!Director::instance().isAnimating()) throw Refused("The frame loop is stopped");
}

// Later calls keep the context that is there, so drawing may ask each time. Runs that draw nothing
// never pay for one.
void Driver::needGraphics() {
    if (!_context) _context = std::make_unique<engine::HeadlessContext>(kSurfaceWidth, kSurfaceHeight);
}

engine::Image Driver::draw() {
    needGraphics();
    Director::instance().draw();
    return engine::readFramebuffer(kSurfaceWidth, kSurfaceHeight);
}

// The count is read after draw, so it belongs to the picture just saved. A failed write is refused
// only after the drawing is done.
int Driver::shot(const std::string& path) {
    if (const auto result = draw().savePng(path); !result) {
        throw Refused(engine::format("Cannot write %s: %s", path, result.error));
    }
    return engine::Renderer::instance().getDrawCalls();
}

engine::Scene* Driver::scene() const {
    return Director::instance().getRunningScene();
}

}  // namespace drive
