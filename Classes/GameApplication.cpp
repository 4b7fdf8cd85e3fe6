/*
 * Brings the game up on its first drawing surface and halts and restarts it as it leaves and
 * regains the foreground. The director's view marks a launched game: onLaunch sets it, so later
 * calls to startRenderer take the other branch and rebuild the GL side instead. Saved data and
 * picture sheets are loaded before the title scene is built, and the two background handlers undo
 * each other step by step.
 */
#include "Classes/GameApplication.h"

#include "Classes/Data/AppData.h"
#include "Classes/Data/TimeData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVTopScene.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kContentScaleFactor = 2;
constexpr double kFrameInterval = 1.0 / 60;

/// Sheets hold lettering, so the language file names them.
void loadSheet(const std::string& key) {
    FrameCache::instance().addSheet(LocalizedString(key + "_PLIST"), LocalizedString(key + "_PNG"));
}

}  // namespace

bool GameApplication::onLaunch() {
    Director& director = Director::instance();
    director.setView(&View::shared());
    director.setFrameInterval(kFrameInterval);
    View::shared().setDesignSize(kDesignSize);
    director.setContentScaleFactor(kContentScaleFactor);
    files::setResolutionOrder({"hd"});

    AppData::sharedInstance()->loadData();
    OsUtils::sharedUtils()->hideBanner();
    ZQVMainManager::getSoundManager()->preloadSound();

    loadSheet("FILE_GAME_PARTS_1");
    loadSheet("FILE_STD_PARTS_1");
    loadSheet("FILE_STD_PARTS_2");
    // This sheet is loaded on every platform but iOS, so pictures from it must not be used there.
    if (!OsUtils::sharedUtils()->isOsIos()) loadSheet("FILE_ANDROID_PARTS_1");

    Scene* title = make<ZQVTopScene>();
    if (title) director.runWithScene(title);
    return title != nullptr;
}

void GameApplication::onEnterBackground() {
    Director::instance().stopAnimation();
    AppData::sharedInstance()->getTimeData()->saveData(true);
    AppData::sharedInstance()->backup();
    // The game manager is stopped under the background control type, and onEnterForeground has to
    // start it again with the same one.
    ZQVMainManager::getGameManager()->stopAnimation(kControlTypeBackground);
    ZQVMainManager::getSoundManager()->pauseAudioForHome();
    NotificationCenter::instance().post(kNotificationEnterBackground);
}

void GameApplication::onEnterForeground() {
    Director::instance().startAnimation();
    AppData::sharedInstance()->getTimeData()->updateLastPlayTime();
    ZQVMainManager::getGameManager()->startAnimation(kControlTypeBackground);
    ZQVMainManager::getSoundManager()->resumeAudioForHome();
    NotificationCenter::instance().post(kNotificationEnterForeground);
}

void startRenderer(int width, int height) {
    // Set on both paths and ahead of the branch, so the launch already sees the real surface size.
    View::shared().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    if (!Director::instance().getView()) {
        // Made once and never deleted, so it lives as long as the process and no destructor runs
        // at exit.
        static auto& application = *new GameApplication;
        application.onLaunch();
    } else {
        Renderer::instance().forgetContext();
        NotificationCenter::instance().post("event_come_to_foreground");
    }
}
