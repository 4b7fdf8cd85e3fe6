/*
 * Checks how the texts of a language are parsed, chosen and looked up. The grammar test feeds the
 * parser directly. The others write language files into a temporary asset folder, and the first
 * lookup reads the one for the platform's language.
 */
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/LocalizedString.h"
#include "engine/io/Files.h"
#include "tests/frame/Blank.h"
#include "tests/support/LogCapture.h"

using namespace std::string_literals;

namespace {

TEST(LanguageFile, Grammar) {
    // Each table is the whole result, so a line that yields nothing must be absent from it. Of two
    // equal keys the first wins, a text with // in it drops its line, and a NUL byte ends the
    // reading. \n becomes a line break while \t stays as written. The last content needs its s
    // suffix, or the string would end at the NUL before the parser saw it.
    const std::pair<std::string, LanguageTable> cases[] = {
        {R"("K" = "x";)", {{"K", "x"}}},
        {" \t\"K\"  =\t\"x y\"; ", {{"K", "x y"}}},
        {R"("K"="x";)", {{"K", "x"}}},
        {"K=x", {{"", "x"}}},
        {"=x", {{"=x", "x"}}},
        {R"("K" = "1+1=2";)", {{"K", "1+1=2"}}},
        {R"("K" = "say "a;b"";)", {{"K", "say \"a;b"}}},
        {R"("K" = "a\nb\t\\n";)", {{"K", "a\nb\\t\\\n"}}},
        {"\"K\" = \"x\";\r\n", {{"K", "x\";\r"}}},
        {R"("K" = "";)", {{"K", ""}}},
        {"\"K\" = \"first\";\n\"K\" = \"second\";", {{"K", "first"}}},
        {R"("K" = "http://x";)", {}},
        {"/*\n\"K\" = \"x\";\n\"L\" = \"y\"; */\nno sign", {{"K", "x"}}},
        {"\"K\" = \"x\";\n\0\n\"L\" = \"y\";"s, {{"K", "x"}}},
    };
    for (const auto& [content, table] : cases) EXPECT_EQ(parseLanguageFile(content), table) << content;
}

class Language : public testing::Test {
protected:
    // Has to come before the first lookup, which reads the file from this folder.
    Language() { engine::files::setAssetFolder(assets.path()); }

    TempFolder assets;
    LogCapture log;
};

TEST_F(Language, TheFileIsChosenAndReadOnce) {
    assets.write("localized_en", R"("K" = "hammer";)");
    assets.write("localized_ja", R"("K" = "ハンマー";)");
    engine::platform().language = "ja";
    const char* text = LocalizedString("K");
    EXPECT_STREQ(text, "ハンマー");
    engine::platform().language = "en";
    // Compares pointers, not texts: after the language changes, the same stored string must still
    // come back.
    EXPECT_EQ(LocalizedString("K"), text);

    const char* unknown = "UNKNOWN";
    // An unknown key comes back as the caller's own pointer, so it lives no longer than what the
    // caller passed in.
    EXPECT_EQ(LocalizedString(unknown), unknown);
}

TEST_F(Language, AnEmptyTextReadsAsItsKeyOnlyInTheFirstLookup) {
    assets.write("localized_en", R"("K" = "";)");
    EXPECT_STREQ(LocalizedString("K"), "K");
    EXPECT_STREQ(LocalizedString("K"), "");
}

TEST_F(Language, AMissingFileGivesTheKeys) {
    EXPECT_STREQ(LocalizedString("STR_TITLE"), "STR_TITLE");
    EXPECT_EQ(LocalizedFormat("STR_GOLD", 5), "STR_GOLD");
    // Two lookups, one entry: the failed reading isn't tried again.
    EXPECT_THAT(log.missing, ElementsAre("localized_en"));
}

TEST_F(Language, ATextThatDoesNotFitItsArgumentsIsLoggedAndShownAsItStands) {
    assets.write("localized_en", "\"FITS\" = \"%d G\";\n\"STR_SNS_COMMENT\" = \"%s %n\";");
    engine::files::setWritableFolder(assets.path());
    EXPECT_EQ(LocalizedFormat("FITS", 5), "5 G");
    EXPECT_THAT(log.lines, IsEmpty());
    // The comment's arguments are numbers, which "%s %n" can't take, so the pattern itself lands
    // in the text. The title is not in the file and shows its key.
    EXPECT_THAT(ZQVMainManager::getGameManager()->getScoreComment(true, false),
                testing::StartsWith("STR_TITLE%s %n [Android]"));
    EXPECT_THAT(log.lines, Contains(testing::HasSubstr("%s %n")));
}

}  // namespace
