/*
 * Checks that the readers refuse damaged input with a log line naming the file, and that writing
 * loses nothing. Most damage is made by cutting or editing the fixture's own valid assets and
 * passing the result to expectRefused, which picks the reader by file ending. The remaining tests
 * cover property list round trips, failed writes, folder order and format().
 */
#include <sys/resource.h>

#include <cstring>

#include "engine/render/BitmapFont.h"
#include "engine/scene/TileMap.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Files : public Stage {
protected:
    /// Writes the bytes under a new name with this ending, and checks that its reader refuses it and says so.
    void expectRefused(const std::string& ending, const std::string& bytes) {
        // The counter gives each case a new name, so nothing left from an earlier case can answer
        // for it, and the log line can be matched to this case alone.
        const std::string name = format("case_%d%s", ++_cases, ending);
        _assets.write(name, bytes);
        // Cleared so that the message found below was written by this read.
        _log.lines.clear();
        // An ending not listed here is treated as a PNG. Both image readers must then refuse it,
        // as success in either one sets isRead.
        const bool isRead = ending == ".plist" ? FrameCache::instance().addSheet(name, "sheet.png")
                            : ending == ".fnt" ? BitmapFont::load(name) != nullptr
                            : ending == ".tmx" ? TileMap::create(name) != nullptr
                                               : TextureCache::instance().load(name) || Image::decodePng(bytes, name);
        EXPECT_FALSE(isRead) << bytes;
        EXPECT_THAT(_log.lines, Contains(HasSubstr(name))) << bytes;
    }

    static std::string asset(const std::string& name) { return files::readAsset(name).value_or(""); }

    int _cases = 0;
};

// The spare count is how many final bytes may go missing unnoticed. In test.fnt, losing the line
// feed changes nothing and losing one more byte turns xadvance=16 into a valid xadvance=1, so the
// longest cut tried lacks three bytes. Size 0, the empty file, is tried as well.
TEST_F(Files, EveryCutOfEveryFormatIsRefusedByName) {
    // The last few bytes of some carry nothing: a line feed, a number's last digit.
    for (const auto& [name, spare] :
         {std::pair{"sheet.plist", 1}, {"test.tmx", 0}, {"test.fnt", 2}, {"sheet.png", 0}}) {
        const std::string whole = asset(name);
        const std::string ending = std::strchr(name, '.');
        for (std::size_t size = 0; size + spare < whole.size(); ++size) expectRefused(ending, whole.substr(0, size));
    }
}

TEST_F(Files, WellFormedNonsenseIsRefusedByName) {
    // Each case changes the first match of one text and leaves the syntax readable. For example,
    // x=80 lies outside the 32-texel sheet, tile 9 is beyond the four tiles it holds, and
    // replacing "2,0,0," with "2," leaves four cells where 3 x 2 needs six.
    const struct {
        const char *file, *from, *to;
    } cases[] = {
        {"sheet.plist", "<integer>8<", "<integer>999<"},
        {"sheet.plist", "<integer>8<", "<integer>-8<"},
        {"sheet.plist", "<key>left</key>", ""},
        {"sheet.plist", "frames", "other"},
        {"test.fnt", "x=8", "x=80"},
        {"test.fnt", "lineHeight=10", "lineHeight=99999999999999999999"},
        {"test.fnt", "sheet.png", "absent.png"},
        {"test.tmx", "2,0,0,", "9,0,0,"},
        {"test.tmx", "2,0,0,", "2,"},
        {"test.tmx", "eJxj", "AAAA"},
        {"test.tmx", "width=\"3\"", "width=\"2000000000\""},
        {"test.tmx", "tilewidth=\"8\"", "tilewidth=\"0\""},
        {"test.tmx", "sheet.png", "test.fnt"},
    };
    for (const auto& c : cases) {
        std::string text = asset(c.file);
        // A text that is not found makes replace throw, so a case cannot lose its meaning
        // unnoticed when the asset changes.
        expectRefused(std::strchr(c.file, '.'), text.replace(text.find(c.from), std::strlen(c.from), c.to));
    }

    // A chunk that claims 1.4 GB, a damaged checksum, and a picture of another format, 2 x 2,000,000,000 in size.
    const std::string png = asset("sheet.png");
    // A PNG chunk stores its length in the four bytes before its type, highest byte first, and its
    // checksum after its data. So pixels - 4 is the top byte of the length, and IEND - 8 is the
    // checksum of the chunk before.
    const std::size_t pixels = png.find("IDAT");
    expectRefused(".png", std::string(png).replace(pixels - 4, 1, "T"));
    expectRefused(".png", std::string(png).replace(png.find("IEND") - 8, 4, "oops"));
    expectRefused(".png", "P5 2 2000000000 255 ");

    std::string opening, closing;
    // Nesting 50,000 deep has to end in a refusal and not in an exhausted call stack.
    for (int i = 0; i < 50'000; ++i) opening += "<array>", closing += "</array>";
    EXPECT_FALSE(parsePropertyList("<plist><dict><key>k</key>" + opening + closing + "</dict></plist>", "deep"));
}

TEST_F(Files, APropertyListKeepsEveryValueThroughAWrite) {
    // The values are ones a reader could easily alter: a leading space, escaped characters, a
    // carriage return and a string of nothing but spaces.
    const Dictionary* first = parsePropertyList(
        "<plist><dict><key>text</key><string> &lt;&amp;日本\r\n</string><key>blank</key><string>  </string>"
        "<key>list</key><array><integer>-7</integer><real>1.5</real><true/></array></dict></plist>",
        "first");
    const std::string path = _assets.path() + "copy.plist";
    ASSERT_TRUE(writePropertyList(path, *first));

    const Dictionary* second = readPropertyList(path);
    EXPECT_EQ(second->get<String>("text")->getValue(), " <&日本\r\n");
    EXPECT_EQ(second->get<String>("blank")->getValue(), "  ");
    // Looks at the written text, since each value must also keep its element type.
    EXPECT_THAT(asset("copy.plist"),
                testing::AllOf(HasSubstr("<integer>-7<"), HasSubstr("<real>1.5<"), HasSubstr("<true")));
}

TEST_F(Files, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
    const std::string path = _assets.write("save", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. The hard one stays, because an ordinary process could not raise
    // it again.
    const rlimit small{10, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const WriteResult result = files::write(path, std::string(100, 'x'));
    // Restored before the checks, so that later writes of this process are not cut off at 10
    // bytes.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(result.error, "File too large");
    EXPECT_EQ(files::read(path), "old");
    EXPECT_FALSE(files::exists(path + ".tmp"));
}

TEST_F(Files, TheResolutionFolderIsSearchedFirst) {
    _assets.write("both", "plain");
    _assets.write("hd/both", "sharp");
    files::setResolutionOrder({"hd"});
    EXPECT_EQ(asset("both"), "sharp");
    // The font exists only in the plain folder, so the search must go on there.
    EXPECT_EQ(asset("test.fnt"), kFont);
}

TEST_F(Files, ATextThatDoesNotFitItsArgumentsIsLoggedAndKept) {
    EXPECT_EQ(format("%s %03d %ld %.1f %u%%", "a", 7, -5'000'000'000, 0.25f, 3), "a 007 -5000000000 0.2 3%");
    EXPECT_EQ(format("%d%% * 10000", 5), "5% * 10000");
    // With the single argument 1, these ask for a second value, a wrong type, a write through a
    // pointer, an incomplete conversion, an enormous width or precision, or a width taken by
    // position. The text must come back unchanged.
    for (const char* text : {"%d %d", "%f", "%n", "100%", "%1000000000c", "%-.1000000000d", "%1$*1$d"}) {
        EXPECT_EQ(format(text, 1), text);
        EXPECT_THAT(_log.lines, Contains(HasSubstr(text)));
    }
}

}  // namespace
}  // namespace engine
