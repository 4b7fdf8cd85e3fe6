// What the bridge decides by itself. That each call reaches its Java method is tested in a real Java machine.

#include <stb_image.h>

#include "Classes/Data/AppData.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/io/Files.h"
#include "tests/frame/Blank.h"

namespace {

TEST(Bridge, AnUnknownNetworkStateReadsZero) {
    TestGame game;
    // 1 and 2 pass through, while the numbers just outside, 3 and -1, read as 0.
    for (const auto& [reported, read] : {std::pair{1, 1}, {2, 2}, {3, 0}, {-1, 0}}) {
        game.recorder().setJavaResult("getNetworkState", reported);
        EXPECT_EQ(OsUtils::sharedUtils()->getNetworkState(), read);
    }
}

TEST(Bridge, NoAdvertisementIsAskedForEvenIfTheSaveWantsThem) {
    // Both switches are on in the save, and still none of the four calls may leave an event or
    // stop the loop.
    TestGame game({.save = {{"adsData_bannerEnable", "1"}, {"adsData_interstitialEnable", "1"}}});
    openBlankScene(game);
    OsUtils* bridge = OsUtils::sharedUtils();
    bridge->showBanner();
    bridge->showAdsResultBanner();
    bridge->showRewardView();
    bridge->showAdsInterstitial();
    EXPECT_THAT(game.events(), IsEmpty());
    EXPECT_TRUE(isLoopRunning());

    // Set in the running game the switch does count: the interstitial now stops the loop, and its
    // closing starts it again at once, without waiting for a frame.
    AppData::sharedInstance()->getAdsData()->setInterstitialEnable(true);
    bridge->showAdsInterstitial();
    EXPECT_FALSE(isLoopRunning());
    bridge->reserveCallback(kCallbackCloseAdsInterstitial);
    EXPECT_TRUE(isLoopRunning());
}

TEST(Bridge, TheScreenShotIsAJpegOfTheSceneAndAFailedOneHasNoName) {
    TestGame game;
    // Covers the lower half of the 320 by 480 screen, so a picture that is upside down would be
    // noticed.
    openBlankScene(game)->addChild(engine::ColorLayer::create({255, 0, 0}, 255, {320, 240}));
    game.needGraphics();
    ASSERT_EQ(OsUtils::sharedUtils()->saveScreenShot(), "screenshot.jpg");

    const std::string path = game.folder() + "screenshot.jpg";
    EXPECT_TRUE(engine::files::read(path).value().starts_with("\xFF\xD8"));
    int width = 0;
    int height = 0;
    // Three channels are asked for, so a pixel is three bytes. The memory belongs to stb and goes
    // back through its own function.
    const std::unique_ptr<stbi_uc[], void (*)(void*)> rgb(stbi_load(path.c_str(), &width, &height, nullptr, 3),
                                                          stbi_image_free);
    ASSERT_EQ(std::pair(width, height), std::pair(320, 480));
    // Rows count from the top: 100 lies in the black half, 400 in the red one. The limits leave
    // room for JPEG's losses.
    EXPECT_LT(rgb[100 * 320 * 3], 10);
    EXPECT_GT(rgb[400 * 320 * 3], 245);

    // This folder was never made, so the file can't be written.
    engine::files::setWritableFolder(game.folder() + "gone");
    EXPECT_EQ(OsUtils::sharedUtils()->saveScreenShot(), "");
}

}  // namespace
