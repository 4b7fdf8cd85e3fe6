/*
 * Fills the sound lists of the base class from two tables that pair an id with a file's base name.
 * The constructor does all of it, and it also sets the effects' volume, so the platform's audio
 * must exist before the manager is first asked for. Files are not loaded here; that waits for the
 * preload call.
 */
#include "Classes/Managers/ZQVSoundManager.h"

#include <span>

namespace {

constexpr float kEffectsVolume = 0.8f;

struct SoundRow {
    int id;
    const char* baseName;
};

// clang-format off
constexpr SoundRow kMusic[] = {
    {kBgmStandard,        "game_bgm_std"},
    {kBgmStandard2,       "game_bgm_std_2"},
    {kBgmBoss,            "game_bgm_boss"},
    {kBgmBoss2,           "game_bgm_boss_2"},
    {kBgmTraining,        "game_bgm_training"},
    {kBgmMode,            "mode_bgm"},
    {kBgmScenario,        "scenario_bgm"},
};

// The order of rows is free because sounds are found by id, not by place: kEffTimeup has id 1 and
// stands last. An id without a row stays silent.
constexpr SoundRow kEffects[] = {
    {kEffMsg,             "cmm_msg"},
    {kEffSelect,          "cmm_select"},
    {kEffCancel,          "cmm_cancel"},
    {kEffSkill,           "mode_skill"},
    {kEffEquip,           "mode_equip"},
    {kEffWear,            "mode_wear"},
    {kEffShelf,           "mode_status_shelf"},
    {kEffPlayerAttack,    "game_player_attack"},
    {kEffPlayerAttackToy, "game_player_attack_101"},
    {kEffPlayerDamage,    "game_player_damage"},
    {kEffEnemyDie,        "game_enemy_die"},
    {kEffBlockDie,        "game_block_die"},
    {kEffLevelup,         "game_levelup"},
    {kEffScenarioEnd,     "scenario_end"},
    {kEffSwordKill,       "event_sword_kill"},
    {kEffTimeup,          "game_timeup"},
};
// clang-format on

engine::RefVector<ZQVSoundEntity> toEntities(std::span<const SoundRow> rows) {
    engine::RefVector<ZQVSoundEntity> entities;
    for (const SoundRow& row : rows) {
        // The extension is added here, so a table row must leave it out: cmm_msg becomes
        // cmm_msg.mp3.
        entities.emplace_back(ZQVSoundEntity::createWithFileName(std::string(row.baseName) + ".mp3"))->soundId = row.id;
    }
    return entities;
}

}  // namespace

ZQVSoundManager* ZQVSoundManager::sharedInstance() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* const instance = new ZQVSoundManager;
    return instance;
}

ZQVSoundManager::ZQVSoundManager() {
    setEffVolume(kEffectsVolume);
    _bgmEntities = toEntities(kMusic);
    _effectEntities = toEntities(kEffects);
}
