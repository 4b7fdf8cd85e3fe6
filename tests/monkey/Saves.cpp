/*
 * Fills the game's save with made-up values and starts the game anew from it. finishedChoices
 * matches the keys of the save against a list of patterns and keeps the possible values for each.
 * reloadWith throws the dice for one of them, or for a hostile value instead, then has the
 * settings read again and opens the title.
 */
#include "tests/monkey/Saves.h"

#include <regex>

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVTopScene.h"

using namespace engine;

namespace {

struct Rule {
    // Searched for anywhere in the key unless anchored with ^, so order matters: a narrow pattern
    // must stand before a broader one that also fits.
    const char* keyPattern;
    std::vector<std::string> choices;
};

/// The first rule that fits a key gives its value; a key without one gets "0".
const Rule kFinished[] = {
    {"^questData.*_isOpen", {"1"}},
    {"^questData.*_(playCnt|clearCnt)", {"1"}},
    {"^questData.*_starCnt", {"3", "5"}},
    {"^weaponData_..?_isOpen", {"1"}},
    {"^weaponData_..?_isBought", {"0", "1"}},
    {"^weaponData_.*_useCnt", {"0", "99", "9999"}},
    {"^skillData_[78]_level", {"0", "1"}},
    {"^skillData_._level", {"0", "9", "10"}},
    {"^_1_is(Open|Bought)", {"1"}},
    {"_isNew", {"0", "1"}},
    {"^appData_isEp3Opening", {"0", "1", "1"}},
    {"^appData_is", {"1"}},
    {"SecretLevel", {"100"}},
    {"EndlessLevel", {"100", "200"}},
    {"^appData_.*ClearCnt", {"0", "1"}},
    {"_(amount|totalAmount)", {"3", "9999999"}},
    {"_exp", {"9000000", "99999999"}},
    {"_weaponId", {"1", "24"}},
    {"_(wearId|loginCnt)", {"1"}},
};

// Limits of 32 and 64 bit integers and of doubles, values that are no numbers, and text that would
// upset formatting or markup.
const char* const kHostileValues[] = {
    "",   "0",   "1",   "-1",   "2",    "7",     "61",         "101",         "103",         "201",
    "-5", "0.5", "nan", "inf",  "-inf", "1e308", "2147483647", "-2147483648", "99999999999", "9223372036854775807",
    "%s", "%n",  "木",  "true", "-1e9", "1e18",  "9999999",    "<&>\"",       "-1e308",      "-9223372036854775808",
};

/// The ways in which a key may be finished, which are slow to match and so are kept.
const std::map<std::string, std::vector<std::string>>& finishedChoices() {
    static const auto choices = [] {
        std::map<std::string, std::vector<std::string>> found;
        // The keys are those present at the first call; ones that appear later are not added.
        const auto& entries = BaseData::getDataDictionary()->entries();
        for (const Rule& rule : kFinished) {
            const std::regex pattern(rule.keyPattern);
            for (const auto& [key, value] : entries) {
                if (std::regex_search(key, pattern)) found.try_emplace(key, rule.choices);
            }
        }
        // try_emplace leaves a known key alone, so this fills just the gaps, as an earlier rule
        // wins over a later one above.
        for (const auto& [key, value] : entries) found.try_emplace(key, std::vector<std::string>{"0"});
        return found;
    }();
    return choices;
}

}  // namespace

void reloadWith(TestGame& game, SaveKind kind, Dice& dice) {
    if (kind != SaveKind::New) {
        // One bad value can hide another, so some saves have only a few.
        const int rarity = dice.pick(std::array{1, 2, 4, 16});
        // The map is sorted by key, so the dice are thrown in the same order and a seed gives the
        // same save again.
        for (const auto& [key, choices] : finishedChoices()) {
            // A rarity of 1 spoils every key, and 16 about one key in sixteen.
            const bool isSpoilt = kind == SaveKind::Hostile && dice.oneIn(rarity);
            BaseData::setDic(String::create(isSpoilt ? dice.pick(kHostileValues) : dice.pick(choices)), key);
        }
    }
    ZQVMainManager::getSoundManager()->stopBgm();
    // The old instance has to go before the load, and the title comes last, so that it is built on
    // the new data.
    AppData::clearInstance();
    AppData::sharedInstance()->loadData();
    game.open(make<ZQVTopScene>());
}
