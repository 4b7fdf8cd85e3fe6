/*
 * Checks which files the sound manager plays and how its pauses combine. Each test starts from a
 * blank scene without music, then calls the manager or moves the game to the background and back.
 * The recorded events and the manager's own state tell the result. A pause asked for by the game
 * and one caused by the background are kept apart, and music plays when neither is left.
 */
#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "tests/frame/Blank.h"

namespace {

class Sound : public testing::Test {
protected:
    Sound() {
        openBlankScene(game);
        // Opening the game may have left a piece playing, and the tests count on silence.
        sound->stopBgm();
    }

    TestGame game;
    ZQVSoundManager* sound = ZQVMainManager::getSoundManager();
};

TEST_F(Sound, EachIdPlaysItsFileAndOthersPlayNothing) {
    // Tries 18 ids, beyond both ends of the two lists: 7 give music and 16 give an effect.
    for (int id = -1; id <= 16; ++id) {
        sound->playBgm(id);
        sound->playEff(id);
    }
    EXPECT_THAT(game.events("music"),
                ElementsAre("game_bgm_std.mp3", "game_bgm_std_2.mp3", "game_bgm_boss.mp3", "game_bgm_boss_2.mp3",
                            "game_bgm_training.mp3", "mode_bgm.mp3", "scenario_bgm.mp3"));
    EXPECT_THAT(game.events("effect"),
                ElementsAre("cmm_msg.mp3", "game_timeup.mp3", "cmm_select.mp3", "cmm_cancel.mp3", "mode_skill.mp3",
                            "mode_equip.mp3", "mode_wear.mp3", "mode_status_shelf.mp3", "game_player_attack.mp3",
                            "game_player_attack_101.mp3", "game_player_damage.mp3", "game_enemy_die.mp3",
                            "game_block_die.mp3", "game_levelup.mp3", "scenario_end.mp3", "event_sword_kill.mp3"));
    // The ids after 6 have no music, and must leave the last valid piece as the current one.
    EXPECT_TRUE(sound->isPlayBgmId(6));
}

TEST_F(Sound, ANewPieceStartsAtFullVolume) {
    // Set on purpose before the piece starts, to show that a low volume isn't carried over.
    sound->setBgmVolume(0.2f);
    sound->playBgm(kBgmBoss);
    EXPECT_EQ(game.recorder().musicVolume(), 1);
}

TEST_F(Sound, TheSwitchSilencesAll) {
    AppData::sharedInstance()->setIsSound(false);
    sound->playBgm(kBgmMode);
    sound->playEff(kEffSelect);
    EXPECT_THAT(game.events(), IsEmpty());
    // The piece isn't remembered either, so the manager doesn't take it for playing.
    EXPECT_FALSE(sound->isPlayBgmId(kBgmMode));
}

TEST_F(Sound, EachPauseIsUndoneOnlyByItsOwnResume) {
    sound->playBgm(kBgmMode);
    game.background();
    // The background holds its own pause, so this resume must not be heard until the game is back.
    sound->resumeBgm();
    EXPECT_FALSE(sound->isPlayBgm());
    game.foreground();
    EXPECT_TRUE(sound->isPlayBgm());

    sound->pauseBgm();
    game.background();
    game.foreground();
    // Here the game's own pause was there first, and coming back must not undo it.
    EXPECT_FALSE(sound->isPlayBgm());
    sound->resumeBgm();
    EXPECT_TRUE(sound->isPlayBgm());
}

TEST_F(Sound, APauseMadeInTheBackgroundOutlastsIt) {
    sound->playBgm(kBgmMode);
    game.background();
    // The music is already silent, but this pause still has to be noted, or coming back would
    // start it.
    sound->pauseBgm();
    game.foreground();
    EXPECT_FALSE(sound->isPlayBgm());
    sound->resumeBgm();
    EXPECT_TRUE(sound->isPlayBgm());
}

TEST_F(Sound, StoppingForgetsThePieceAndItsPause) {
    sound->playBgm(kBgmMode);
    sound->pauseBgm();
    sound->stopBgm();
    // Finds nothing to resume: stopping dropped both the piece and the pause on it.
    sound->resumeBgm();
    EXPECT_FALSE(sound->isPlayBgm());
    EXPECT_FALSE(sound->isPlayBgmId(kBgmMode));
}

}  // namespace
