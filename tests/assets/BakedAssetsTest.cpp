// What the baker makes, read back by the engine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"
#include "engine/platform/HeadlessContext.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TileMap.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class BakedAssets : public testing::Test {
protected:
    BakedAssets() {
        files::setAssetFolder(BRONTELS_ASSETS);
        files::setResolutionOrder({"hd"});
    }
    // Checked in the destructor, so a test also fails when anything was logged or reported missing
    // on its way, even if its own expectations hold.
    ~BakedAssets() override {
        EXPECT_THAT(_log.lines, testing::IsEmpty());
        EXPECT_THAT(_log.missing, testing::IsEmpty());
    }

    LogCapture _log;
};

/// How far apart two pixels are in the channel where they differ most.
int distance(Color a, Color b) {
    // The colours (10, 20, 30) and (12, 20, 25) are 5 apart, by their blue.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(BakedAssets, EverySheetLoadsAndEveryTextHasItsGlyphsInBothLanguages) {
    for (const char* file : {"localized_en", "localized_ja"}) {
        // A file that cannot be read becomes an empty text, and the check below reports it.
        const LanguageTable texts = parseLanguageFile(files::readAsset(file).value_or(""));
        EXPECT_FALSE(texts.empty());
        for (const auto& [key, text] : texts) {
            if (key.ends_with("_PLIST")) {
                // Swaps the part after the last underscore: "A_B_PLIST" looks for "A_B_PNG". A
                // sheet without its partner makes at() throw, which fails the test.
                const std::string& texture = texts.at(key.substr(0, key.rfind('_')) + "_PNG");
                EXPECT_TRUE(FrameCache::instance().addSheet(text, texture));
            }
            // An empty text fails here as well, since it has no width.
            EXPECT_GT(Label::create(text, kFontText)->getContentSize().width, 0) << key;
        }
    }
}

TEST_F(BakedAssets, MapsLookTheSameInTiledAsInTheEngine) {
    // One pixel is enough, because the maps are drawn into a render target of their own size.
    const HeadlessContext context(1, 1);
    const TempFolder folder;
    const std::string reference = folder.path() + "tiled.png";
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BRONTELS_ASSETS "/hd")) {
        if (entry.path().extension() != ".tmx") continue;
        SCOPED_TRACE(entry.path());
        ++maps;
        // Tiled's own command-line renderer makes the reference. The offscreen platform lets Qt
        // run without a display, and the quotes keep paths with spaces whole.
        const std::string command = format("QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='%s' tmxrasterizer '%s' '%s'",
                                           folder.path(), entry.path().string(), reference);
        // Stops at once: all maps share one reference file, so going on could compare this map
        // with the picture of the one before.
        ASSERT_EQ(std::system(command.c_str()), 0);
        // An unreadable picture becomes an empty image, which the size check below turns into a
        // failure.
        const Image tiled = Image::decodePng(files::read(reference).value_or(""), reference).value_or(Image{});

        TileMap* map = TileMap::create(entry.path().filename());
        ASSERT_TRUE(map);
        RenderTarget target(map->getContentSize());
        // The map belongs to no scene, so it is visited directly.
        target.capture(map->getContentSize(), [map](Renderer& renderer) { map->visit(renderer, {}); });
        const Image ours = target.readPixels();

        // Must hold before the loop, which uses one index for both pictures.
        ASSERT_EQ(ours.pixels.size(), tiled.pixels.size());
        int worst = 0;
        for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
            // Ours is over black, and the two round their blending differently.
            worst = std::max(worst, distance(ours.pixels[i].rgb, tiled.pixels[i].premultiplied().rgb));
        }
        EXPECT_LE(worst, 2);
    }
    // Without this, a folder with no maps in it would pass.
    EXPECT_EQ(maps, 25);
}

}  // namespace
