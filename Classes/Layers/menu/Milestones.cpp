/*
 * Turns progress recorded in the save into presents, at most one to a call. `grantNextMilestone`
 * walks a table of conditions from the top and calls the giver beside each one that is met. A
 * giver that finds its present already in the save returns nothing, and the walk goes on;
 * otherwise it changes the records, saves them and returns the message to show. A caller that
 * wants everything due has to call again until nothing comes back.
 */
#include "Classes/Layers/menu/Milestones.h"

#include "Classes/Data/AppData.h"
#include "Classes/Utils/LocalizedString.h"

namespace {

/// The quest that brings the score attack with it.
constexpr int kScoreAttackQuestId = 3;
/// The first level beyond the passage's halfway story.
constexpr int kRustyHammerPassageLevel = 101;

/// Which costume marks which feat.
enum Costume { kEp1Costume = 2, kEp2Costume, kEp3Costume, kBasementCostume, kPassageCostume };

// Each of these gives nothing when the player has it already.

std::optional<Present> giveQuest(int id) {
    // The quest itself is only asked whether it is open. What gets written is the state of its
    // stages, each opened and marked new, and saving the quest follows once all of them are set.
    QuestData* quest = AppData::sharedInstance()->getQuestDataAtId(id);
    if (quest->getIsOpen()) return std::nullopt;
    for (QuestDetailData* stage : quest->getDetailArr()) {
        stage->setIsOpen(true);
        stage->setIsNew(true);
    }
    quest->saveData(true);
    return Present{LocalizedFormat("STR_DLG_QUEST", quest->getName()), true};
}

// A costume that the player already has, by whatever route, counts as given, so its milestone
// passes without a message.
std::optional<Present> giveCostume(int id) {
    WearData* costume = AppData::sharedInstance()->getWearDataAtId(id);
    if (costume->getIsBought()) return std::nullopt;
    costume->buy();
    costume->saveData(true);
    return Present{LocalizedFormat("STR_DLG_WEAR", costume->getName()), true};
}

// Open and bought change together, so a weapon taken away is locked again as well as unowned.
void setOwned(WeaponData* weapon, bool isOwned) {
    weapon->setIsOpen(isOwned);
    weapon->setIsBought(isOwned);
}

std::optional<Present> giveWeapon(int id) {
    WeaponData* weapon = AppData::sharedInstance()->getWeaponDataAtId(id);
    if (weapon->getIsBought()) return std::nullopt;
    setOwned(weapon, true);
    weapon->setIsNew(true);
    weapon->saveData(true);
    return Present{LocalizedFormat("STR_DLG_HAMMER", weapon->getName()), false};
}

/// The weapon takes the rusty hammer's place, in the hero's hand too.
std::optional<Present> reforgeInto(int id) {
    const AppData* data = AppData::sharedInstance();
    WeaponData* weapon = data->getWeaponDataAtId(id);
    if (weapon->getIsBought()) return std::nullopt;

    WeaponData* rusty = data->getWeaponDataAtId(WeaponId::kRusty);
    setOwned(rusty, false);
    setOwned(weapon, true);
    PlayerData* player = data->getPlayerData();
    // A hero who holds some other weapon keeps it. Only one left holding the hammer that has just
    // been taken away gets the new one.
    if (player->getWeaponId() == WeaponId::kRusty) player->setWeaponId(id);
    // Saving waits until all the changes are made, and covers both weapons and the player, so that
    // the save can't keep the old hammer beside the new one.
    rusty->saveData(false);
    weapon->saveData(false);
    player->saveData(true);
    return Present{LocalizedFormat("STR_DLG_HAMMER", weapon->getName()), true};
}

}  // namespace

std::optional<Present> grantNextMilestone() {
    const AppData* data = AppData::sharedInstance();
    const bool isThirdQuestOpen = data->getQuestDataAtId(kScoreAttackQuestId)->getIsOpen();
    const bool isBasementCleared = data->getQuestEp1SecretClearCnt() >= 1;
    const bool isPassageCleared = data->getQuestEp3EndlessClearCnt() >= 1;
    // Reforging leaves the rusty hammer unbought, which to `giveWeapon` looks like never given.
    // Without the test on the thunder weapon, the next call would hand the rusty one out again.
    const bool isRustyEarned = data->getQuestEp3EndlessLevel() >= kRustyHammerPassageLevel &&
                               !data->getWeaponDataAtId(WeaponId::kThunder)->getIsBought();
    const bool isRustyGrown = data->getWeaponDataAtId(WeaponId::kRusty)->getUseCnt() >= WeaponData::kRustyGrownUseCnt;

    // Rows are in order of giving. If the basement has just been cleared and no row above is due,
    // the first call gives the toy weapon and the second the basement costume.
    const struct {
        bool isEarned;
        std::optional<Present> (*give)(int id);
        int id;
    } milestones[] = {
        // clang-format off
        {isThirdQuestOpen,             giveQuest,   QuestId::kScoreAttack},
        {data->getIsQuestEp3Cleared(), giveQuest,   QuestId::kPassage},
        {isBasementCleared,            giveWeapon,  WeaponId::kToy},
        {isBasementCleared,            giveCostume, kBasementCostume},
        {data->getIsQuestEp1Cleared(), giveCostume, kEp1Costume},
        {data->getIsQuestEp2Cleared(), giveCostume, kEp2Costume},
        {data->getIsQuestEp3Cleared(), giveCostume, kEp3Costume},
        {isPassageCleared,             giveCostume, kPassageCostume},
        {isRustyEarned,                giveWeapon,  WeaponId::kRusty},
        {isRustyGrown,                 reforgeInto, WeaponId::kThunder},
        // clang-format on
    };
    // The walk ends at the first present given, so the conditions worked out above can't go stale
    // within a call.
    for (const auto& [isEarned, give, id] : milestones) {
        if (!isEarned) continue;
        if (std::optional<Present> present = give(id)) return present;
    }
    return std::nullopt;
}
