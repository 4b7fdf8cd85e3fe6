/*
 * Checks how results reported through the bridge reach observers in the scene. The reserve calls
 * merely queue. A later frame posts what is queued, the fixture's observers turn each post into a
 * word, and deliver() runs one such frame and hands the words over. A shown video also stops the
 * loop, so an empty delivery can mean that no frame ran.
 */
#include "Classes/Utils/Common.h"
#include "Classes/Utils/NotificationValues.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Format.h"
#include "tests/frame/Blank.h"

using namespace engine;

namespace {

class CallbackQueue : public testing::Test {
protected:
    CallbackQueue() {
        Scene* scene = openBlankScene(game);
        // The first row spells out the pair, which gives the bare braces after it their type.
        for (const auto& [name, word] : {std::pair{kNotificationCloseInterstitialAds + 0, "interstitial closed"},
                                         {kNotificationStartVideoAds, "video shown"},
                                         {kNotificationCloseVideoAds, "video closed"}}) {
            // Copies the pointer, because the list it comes from is gone by the time a post
            // arrives.
            scene->observe(name, [this, word = word](Ref*) { _heard.emplace_back(word); });
        }
        scene->observe(kNotificationResultVideoAds, [this](Ref* payload) {
            // Casting to a reference makes a payload of the wrong type throw instead of being
            // misread.
            _heard.emplace_back(dynamic_cast<NotificationVideoAdsValue&>(*payload).getSuccess() ? "paid" : "failed");
        });
        scene->observe(kNotificationResultDialog, [this](Ref* payload) {
            const auto& answer = dynamic_cast<NotificationDialogValue&>(*payload);
            _heard.push_back(format("dialog %d %d", answer.getTag(), answer.getIsOk()));
        });
    }

    /// Runs a frame and tells what was posted in it.
    std::vector<std::string> deliver() {
        game.step();
        // Empties the list as it returns it, so each call tells of its own frame.
        return std::exchange(_heard, {});
    }

    // Declared before the bridge, so that the game is set up by the time the bridge is fetched.
    TestGame game;
    OsUtils* bridge = OsUtils::sharedUtils();

private:
    std::vector<std::string> _heard;
};

TEST_F(CallbackQueue, DeliversOnceNewestFirstWithTheValuesReportedLast) {
    // Queues five entries and delivers them from the last to the first. Both dialogs read the
    // values reported last, so the older one says -2 and true, not 1 and false.
    bridge->reserveResultDialog(1, false);
    bridge->reserveCallback(kCallbackCloseAdsInterstitial);
    bridge->reserveResultVideoAds(false);
    // A number without a notification of its own: it takes its turn and posts nothing.
    bridge->reserveCallback(static_cast<CallbackType>(7));
    bridge->reserveResultDialog(-2, true);
    EXPECT_THAT(game.events(), IsEmpty());

    EXPECT_THAT(deliver(), ElementsAre("dialog -2 1", "failed", "interstitial closed", "dialog -2 1"));
    EXPECT_THAT(game.events("log"),
                ElementsAre("onResultDialog(-2, true)", "invokeCallback: onResultDialog",
                            "invokeCallback: onResultVideoAds: false", "invokeCallback: onCloseAdsInterstitial",
                            "onResultDialog(-2, true)", "invokeCallback: onResultDialog"));
    // The failed video is reported to analytics, once.
    EXPECT_THAT(game.javaCalls("sendAnalyticsEvent"), ElementsAre(JavaArguments{"VideoAds", "Show", "Error", 0}));
    // The queue was emptied by the first delivery, so nothing comes twice.
    EXPECT_THAT(deliver(), IsEmpty());
}

TEST_F(CallbackQueue, WhatAnObserverQueuesWaitsForTheNextFrame) {
    // Queues a result while the queue is being delivered. It must neither join that frame nor get
    // lost.
    game.scene()->addChild(Node::create())->observe(kNotificationResultDialog, [this](Ref*) {
        bridge->reserveResultVideoAds(true);
    });
    bridge->reserveResultDialog(3, false);
    EXPECT_THAT(deliver(), ElementsAre("dialog 3 0"));
    EXPECT_THAT(deliver(), ElementsAre("paid"));
}

TEST_F(CallbackQueue, AVideoHoldsTheLoopUntilItCloses) {
    // A second round shows that the hold works again after it was lifted.
    for (int video = 0; video < 2; ++video) {
        bridge->reserveCallback(kCallbackShowVideoAds);
        EXPECT_THAT(deliver(), ElementsAre("video shown"));
        bridge->reserveResultVideoAds(true);
        // The result is queued, but the held loop runs no frame that could deliver it.
        EXPECT_THAT(deliver(), IsEmpty());

        bridge->reserveCallback(kCallbackCloseVideoAds);
        // Closing lifts the hold when it is reserved, not when it is delivered; otherwise no frame
        // would come to deliver it. The frame then goes newest first, so the closing precedes the
        // result.
        EXPECT_TRUE(isLoopRunning());
        EXPECT_THAT(deliver(), ElementsAre("video closed", "paid"));
    }
}

TEST_F(CallbackQueue, AVideoThatIsOverBeforeItsDeliveryLeavesTheLoopRunning) {
    for (const auto& [closing, word] :
         {std::pair{kCallbackCloseVideoAds, "video closed"}, {kCallbackCloseAdsInterstitial, "interstitial closed"}}) {
        // Both are queued before any frame, and the newest goes first: the closing is posted
        // before the showing. The showing then must not stop the loop, since nothing would come to
        // start it again.
        bridge->reserveCallback(kCallbackShowVideoAds);
        bridge->reserveCallback(closing);
        EXPECT_THAT(deliver(), ElementsAre(word, "video shown"));
        EXPECT_TRUE(isLoopRunning());
    }
}

TEST_F(CallbackQueue, AVideoThatClosesDuringItsDeliveryLeavesTheLoopRunning) {
    game.scene()->addChild(Node::create())->observe(kNotificationStartVideoAds, [this](Ref*) {
        bridge->reserveCallback(kCallbackCloseVideoAds);
    });
    bridge->reserveCallback(kCallbackShowVideoAds);
    EXPECT_THAT(deliver(), ElementsAre("video shown"));
    // The close is reserved from inside the "shown" post. This second delivery would be empty if
    // the loop had been stopped after that post.
    EXPECT_THAT(deliver(), ElementsAre("video closed"));
}

TEST(LeaderboardRequest, OneMadeBeforeTheLaunchBuildsNothingAndIsServedFromTheSave) {
    // Called before any game exists. The request is remembered without creating an object,
    // outlasts the launch, and reads the total from the save when it is finally served.
    OsUtils::sharedUtils()->reserveSubmitRankData();
    EXPECT_EQ(Ref::liveCount(), 0u);

    TestGame game({.save = {{"moneyData_totalAmount", "70"}}});
    EXPECT_THAT(game.javaCalls("submitRankData"), IsEmpty());
    game.step(3);
    EXPECT_THAT(game.javaCalls("submitRankData"), ElementsAre(JavaArguments{"jp.vessko.brontels.moneyTotal", "70"}));
}

}  // namespace
