/*
 * Provides the fixture on which the engine tests are built. Its constructor sets up the shared
 * director and view, writes a small set of assets to a temporary folder, registers the sheet's
 * frames and runs an empty scene for one frame. Tests then add nodes to _scene, move time with
 * step(), and read what happened from _heard and _log. Because the director and view outlive a
 * test, the constructor sets their sizes and scale anew each time.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/platform/Simulated.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

/// A 32 x 48 design area at two texels a point with an empty scene on stage, a clock that the test moves, and a tiny
/// set of assets. All pictures come from sheet.png, which is four 8 x 8 squares in a row: red, green, blue and clear.
class Stage : public testing::Test {
protected:
    // Character 97 is "a", a red glyph 4 points wide; 12354 is "あ", 8 points wide, half green and
    // half blue. The offset of 2 plus the height of 8 fills the line height of 10, so glyphs sit
    // at the bottom of their line.
    static constexpr char kFont[] = R"(info face="test" size=8
common lineHeight=10 base=8 pages=1
page id=0 file="sheet.png"
chars count=2
char id=97 x=0 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=8
char id=12354 x=8 y=0 width=16 height=8 xoffset=0 yoffset=2 xadvance=16
)";

    /// Two layers, one in each encoding: red all over, then green on the top row's first tile.
    static constexpr char kMap[] = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="8" tileheight="8">
<tileset firstgid="1" tilewidth="8" tileheight="8"><image source="sheet.png"/></tileset>
<layer><data encoding="base64" compression="zlib">eJxjZGBgYMSCAQBsAAc=</data></layer>
<layer><data encoding="csv">2,0,0, 0,0,0</data></layer>
</map>)";

    // The clock is replaced before the first update, and the assets are in place before a scene
    // exists. The closing update runs one frame with the clock unmoved, so the steps of a test
    // count from a running scene.
    Stage() {
        platform().clock = _clock;
        View::shared().setFrameSize({64, 96});
        View::shared().setDesignSize({32, 48});
        _director.setView(&View::shared());
        _director.setContentScaleFactor(2);
        writeAssets();
        _scene = Scene::create();
        _director.runWithScene(_scene);
        _director.update();
    }

    // Each frame advances by the full number of seconds: step(0.1, 3) is three frames of 0.1, not
    // one of 0.3. The clock must move before the update that is to see the change.
    void step(double seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _clock->advance(seconds);
            _director.update();
        }
    }

    /// A callback that notes a word in `_heard`.
    auto note(const std::string& word) {
        // Accepts and ignores any arguments, so the same helper serves timers, actions and
        // buttons. It holds a pointer to the fixture and must not be called after the test.
        return [this, word](auto&&...) { _heard.push_back(word); };
    }

    TempFolder _assets;
    LogCapture _log;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    Director& _director = Director::instance();
    Scene* _scene;
    std::vector<std::string> _heard;

private:
    // Describes a frame in texels. The left and top values place the stored picture inside its
    // untrimmed source: red_top_right has 8 texels of empty space on its left in a 16 x 16 source.
    // The sheet is a single row, so y is 0 and the height 8.
    static Dictionary* frame(int x, int width, int left, int top, int sourceWidth, int sourceHeight) {
        Dictionary* entry = Dictionary::create();
        for (const auto& [key, value] : {std::pair{"x", x},
                                         {"y", 0},
                                         {"width", width},
                                         {"height", 8},
                                         {"left", left},
                                         {"top", top},
                                         {"sourceWidth", sourceWidth},
                                         {"sourceHeight", sourceHeight}}) {
            entry->set(key, Integer::create(value));
        }
        return entry;
    }

    // A separate void function because ASSERT_TRUE returns from its function, which a constructor
    // does not allow. The picture and the list must both be written before addSheet reads them.
    void writeAssets() {
        files::setAssetFolder(_assets.path());
        Image sheet{32, 8, {}};
        const Rgba squares[] = {{kRed}, {kGreen}, {kBlue}, {kWhite, 0}};
        // The remainder gives the column and the division its square: pixel 52 is in column 20,
        // and 20 / 8 = 2 is blue.
        for (int i = 0; i < sheet.width * sheet.height; ++i) sheet.pixels.push_back(squares[i % 32 / 8]);
        ASSERT_TRUE(sheet.savePng(_assets.path() + "sheet.png"));

        Dictionary* frames = Dictionary::create();
        frames->set("red", frame(0, 8, 0, 0, 8, 8));
        frames->set("green", frame(8, 8, 0, 0, 8, 8));
        frames->set("blue_then_clear", frame(16, 16, 0, 0, 16, 8));
        frames->set("red_top_right", frame(0, 8, 8, 0, 16, 16));
        Dictionary* root = Dictionary::create();
        root->set("frames", frames);
        ASSERT_TRUE(writePropertyList(_assets.path() + "sheet.plist", *root));
        ASSERT_TRUE(FrameCache::instance().addSheet("sheet.plist", "sheet.png"));

        _assets.write("test.fnt", kFont);
        _assets.write("test.tmx", kMap);
    }
};

}  // namespace engine
