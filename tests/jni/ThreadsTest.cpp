// Built with ThreadSanitizer, which fails the program when it sees a race.

#include <gtest/gtest.h>

#include <thread>

#include "Classes/Data/AppData.h"
#include "Classes/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "jni/GameActivity.h"
#include "tests/support/TempFolder.h"

namespace {

/// Unguarded on purpose: the game is to call Java from the frame loop only.
struct CountingJavaSide : engine::JavaSide {
    int callStatic(const engine::JavaCall& call) override {
        // Adds 1 for this method and 0 for others.
        submissions += call.method == "submitRankData";
        return 0;
    }

    int submissions = 0;
};

// One round of calls, as each thread repeats it. The advertisement is shown early and closed at
// the end, so that a round leaves none open.
void callEveryEntryPoint() {
    Java_jp_vessko_cmm_GameActivity_submitRankData(nullptr, nullptr);
    Java_jp_vessko_cmm_GameActivity_onShowVideoAds(nullptr, nullptr);
    Java_jp_vessko_cmm_GameActivity_onResultDialog(nullptr, nullptr, 7, JNI_TRUE);
    Java_jp_vessko_cmm_GameActivity_onResultVideoAds(nullptr, nullptr, JNI_TRUE);
    Java_jp_vessko_cmm_GameActivity_onPostSnsClose(nullptr, nullptr);
    Java_jp_vessko_cmm_GameActivity_addRewardPoints(nullptr, nullptr);
    Java_jp_vessko_cmm_GameActivity_getIsRemoveAds(nullptr, nullptr);
    // Offers the frame loop a chance to run between the showing and the closing.
    std::this_thread::yield();
    Java_jp_vessko_cmm_GameActivity_onCloseVideoAds(nullptr, nullptr);
    Java_jp_vessko_cmm_GameActivity_onCloseAdsInterstitial(nullptr, nullptr);
}

TEST(Threads, TheEntryPointsRaceNeitherTheLaunchNorTheLoop) {
    constexpr int kSubmissionsWanted = 500;
    const TempFolder saves;
    const auto java = std::make_shared<CountingJavaSide>();
    // The Java side, folders and log handler are set before a second thread exists, so these
    // writes need no guard.
    engine::platform().java = java;
    engine::files::setAssetFolder(BRONTELS_ASSETS);
    engine::files::setWritableFolder(saves.path());
    engine::setLogHandler([](engine::LogKind, const std::string&) {});
    engine::Director& director = engine::Director::instance();
    {
        // Tests for the stop only after a round, so a thread makes at least one and never breaks
        // off in the middle of it.
        const auto callUntilStopped = [](const std::stop_token& stop) {
            do {
                callEveryEntryPoint();
                // Without a pause the queue would grow faster than any loop could empty it.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            } while (!stop.stop_requested());
        };
        // Both threads start before startRenderer, so that their calls also arrive during the
        // launch.
        const std::jthread first(callUntilStopped);
        const std::jthread second(callUntilStopped);

        startRenderer(640, 960);
        AppData* data = AppData::sharedInstance();
        // Changes the game's data between updates while the threads keep calling, until 500
        // submissions have come through to Java.
        for (int frame = 1; java->submissions < kSubmissionsWanted; ++frame) {
            data->getMoneyData()->addAmount(1);
            data->getScoreData()->updateScore(frame);
            data->getDistanceScoreData()->addScore(1);
            director.update();
        }
        // The threads are still running here, so going to the background and back is covered too.
        // Leaving the block then asks them to stop and joins them.
        engine::Application::current()->setInBackground(true);
        engine::Application::current()->setInBackground(false);
    }
    // Each thread's last word was that its advertisement closed.
    director.update();
    EXPECT_TRUE(director.isAnimating());
}

}  // namespace
