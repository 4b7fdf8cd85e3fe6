/*
 * Builds the simulated device that the data tests run on and offers ways to start the game on it.
 * The constructor plugs folders, texts, clock and Java side into the engine, which has to happen
 * before a launch loads anything. AppData and the save dictionary outlive a single launch, so
 * launchWith() resets both before it loads.
 */
#include "tests/data/DataTest.h"

#include <cstdlib>

#include "engine/core/NotificationCenter.h"
#include "engine/io/PropertyList.h"

namespace {

constexpr char kTexts[] = R"(
"STR_DATA_CRUSH" = "restored";
"STR_UPDATE_1_2_0" = "bonus %d";
"STR_QUEST_003" = "Woods";
"STR_QUEST_010" = "Castle";
"STR_QUEST_201" = "Score";
"STR_QUEST_201_02" = "Hard";
"STR_QUEST_STAGE" = "Stage %d";
"STR_QUEST_BASEMENT" = "Floor %d";
"STR_QUEST_PASSAGE" = "Level %d";
"STR_WEAPON_101" = "Toy";
"STR_WEAPON_101_GROW" = "%s grows";
"STR_WEAPON_101_END" = "%s is grown";
"STR_WEAPON_102" = "Rust";
"STR_WEAPON_102_GROW" = "%s flakes";
"STR_WEAPON_102_END" = "%s shines";
"STR_MODE_SKILL_TTL_HP" = "HP";
"STR_MODE_SKILL_TTL_LEVEL_LB" = "レベルげんかいとっぱ";
)";

}  // namespace

DataTest::DataTest() {
    setenv("TZ", "UTC0", 1);
    // The same texts serve both languages, so a test that switches language sees only what the
    // code does differently.
    _assets.write("localized_en", kTexts);
    _assets.write("localized_ja", kTexts);
    engine::files::setAssetFolder(_assets.path());
    engine::files::setWritableFolder(folder.path());
    engine::platform().java = java;
    engine::platform().clock = clock;
}

AppData& DataTest::launch() {
    AppData::sharedInstance()->loadData();
    return *AppData::sharedInstance();
}

AppData& DataTest::launchWith(const Values& values) {
    // Records fetched before this call must not be used afterwards; take them again from the
    // returned AppData.
    AppData::clearInstance();
    for (const auto& entry : BaseData::getDataDictionary()->entries()) BaseData::setDic(nullptr, entry.first);
    // Set ahead of the values, so a table that names this key overrides it.
    BaseData::setDic(BaseData::toVal(true), "appData_isUpdate1_2_0");
    for (const auto& [key, value] : values) BaseData::setDic(engine::String::create(value), key);
    return launch();
}

void DataTest::writeFile(const std::string& name, const Values& values) const {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& [key, value] : values) dictionary->set(key, engine::String::create(value));
    ASSERT_TRUE(engine::writePropertyList(folder.path() + name, *dictionary));
}

DataTest::Values DataTest::readFile(const std::string& name) const {
    Values values;
    if (const engine::Dictionary* dictionary = engine::readPropertyList(folder.path() + name)) {
        // An entry that is not a string shows up as "(no string)" instead of vanishing.
        for (const auto& [key, value] : dictionary->entries()) values[key] = BaseData::toStr(value, "(no string)");
    }
    return values;
}

const int& DataTest::countPosts(const std::string& name) {
    // A map keeps its elements in place, so the reference stays good when other names are added.
    int& count = _postCounts[name];
    engine::NotificationCenter::instance().addObserver(_observer, name, [&count](engine::Ref*) { ++count; });
    return count;
}

int DataTest::JavaNotes::callStatic(const engine::JavaCall& call) {
    std::string joined;
    for (const engine::JavaArgument& argument : call.arguments) {
        const int* number = std::get_if<int>(&argument);
        joined += (number ? std::to_string(*number) : std::get<std::string>(argument)) + "|";
    }
    // Drops the last separator: 3 and "a" give "3|a". A call without arguments is noted as an
    // empty text, so it still counts.
    if (!joined.empty()) joined.pop_back();
    calls[call.method].push_back(joined);
    return 0;
}
