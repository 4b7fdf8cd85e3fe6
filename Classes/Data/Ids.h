#pragma once

// The ids that the game's rules single out. They are plain integers: saves, tables and file names are made from them.

/// Quests 1 to 20 tell the story, in three episodes.
namespace QuestId {
inline constexpr int kFirst = 1;
inline constexpr int kEp1Last = 10;
inline constexpr int kEp2First = 11;
inline constexpr int kEp2Last = 15;
inline constexpr int kEp3First = 16;
inline constexpr int kEp3Last = 20;
inline constexpr int kBasement = 101;       ///< In battle only; it is chosen and saved as a stage of quest 10.
inline constexpr int kEp3HiddenBoss = 102;  ///< In battle only; it is chosen and saved as a stage of quest 20.
inline constexpr int kPassage = 103;
inline constexpr int kScoreAttack = 201;
}  // namespace QuestId

/// A stage within its quest, also called a detail.
namespace StageId {
inline constexpr int kScenery = 0;  ///< The map with nothing on it, for stories.
inline constexpr int kFirst = 1;
inline constexpr int kScoreAttackSecond = 2;
inline constexpr int kShortQuestLast = 5;  ///< Quests 1 to 10.
inline constexpr int kLongQuestLast = 10;  ///< Quests 11 to 20.
inline constexpr int kHiddenBoss = 101;    ///< Quests 10 and 20.
inline constexpr int kBasement = 102;      ///< Quest 10.
}  // namespace StageId

/// The story after a quest's last stage has the quest's id, 1 to 20.
namespace ScenarioId {
inline constexpr int kPrologueEnd = 0;
inline constexpr int kEp1Opening = 101;
inline constexpr int kEp1CastleVista = 102;
inline constexpr int kEp1Ending1 = 103;
inline constexpr int kEp1Ending2 = 104;
inline constexpr int kBasement = 105;
inline constexpr int kEp2Opening = 201;
inline constexpr int kEp3Opening = 301;
inline constexpr int kEp3CastleVista = 302;
inline constexpr int kEp3Ending1 = 303;
inline constexpr int kEp3Ending2 = 304;
inline constexpr int kEp3Ending3 = 305;
inline constexpr int kPassage = 311;
}  // namespace ScenarioId

namespace SkillId {
inline constexpr int kHp = 1;
inline constexpr int kAttack = 2;
inline constexpr int kDefense = 3;
inline constexpr int kAgility = 4;
inline constexpr int kHeal = 5;
inline constexpr int kGuard = 6;
inline constexpr int kDamageLimitBreak = 7;
inline constexpr int kLevelLimitBreak = 8;
}  // namespace SkillId

/// Hammers 1 to 24 are sold for gold; the three secret ones are presents.
namespace WeaponId {
inline constexpr int kFirst = 1;
inline constexpr int kToy = 101;    ///< Swings without charging, and grows with use.
inline constexpr int kRusty = 102;  ///< Grows with use, until it is exchanged for the next.
inline constexpr int kThunder = 103;
}  // namespace WeaponId

namespace WearId {
inline constexpr int kFirst = 1;
inline constexpr int kLast = 6;
}  // namespace WearId

/// The bosses that fight in a way of their own.
namespace EnemyId {
inline constexpr int kKeepGuardian = 2012;
inline constexpr int kTrueShape = 2013;
inline constexpr int kShadow = 10313;       ///< Half way up the passage.
inline constexpr int kPassageLord = 10314;  ///< At its top.
}  // namespace EnemyId

/// A block's or an enemy's id is its quest's id times this, plus its type.
inline constexpr int kObjectIdsPerQuest = 100;

/// The assertion's message for an id that a table lacks.
inline constexpr char kUnsupportedId[] = "対応していません。";
