#pragma once

#include <optional>

#include "Classes/Layers/battle/PlayedStage.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SharedScene.h"

class GameBgLayer;
class GameEffLayer;
class GameInfoLayer;
class GameMainLayer;
class ZQVGamePauseLayer;
class ZQVGameResultLayer;

enum class GameState { SettingUp, Running, Paused, Ended };

/// One battle, on the quest and stage that AppData holds. It counts the battle in, pauses it, saves its outcome the
/// moment it ends, and leads on to a story or to the hub.
class ZQVGameScene : public BaseScene, public SharedScene<ZQVGameScene> {
public:
    bool init() override;
    void onEnter() override;
    void cleanup() override;
    void onEnterBackground(engine::Ref* payload);

    GameState getState() const { return _state; }
    GameBgLayer* getBgLayer() const { return _bgLayer; }
    GameMainLayer* getMainLayer() const { return _mainLayer; }
    GameEffLayer* getEffLayer() const { return _effLayer; }
    GameInfoLayer* getInfoLayer() const { return _infoLayer; }
    ZQVGamePauseLayer* getPauseLayer() const { return _pauseLayer; }
    ZQVGameResultLayer* getResultLayer() const { return _resultLayer; }

    /// The count-in is over.
    void onStart();
    bool getPauseEnable() const { return _state == GameState::SettingUp || _state == GameState::Running; }
    void runPause();
    void runResume();

    /// The field says that the battle is over.
    void onGameover();
    void saveData();
    /// The moment of stillness after the end is over.
    void onGameoverEnded();
    void showResult();

    /// Leaves for the story that the battle has earned, or without one for the hub.
    void runGotoScenario();
    void runGotoMode();

private:
    void countIn(float dt);
    void applyLayout(GameState state);
    /// Counts a clear towards the basement, the passage and the weapon, and gives its stars.
    int recordClear();
    std::optional<int> getEarnedScenarioId() const;
    void prepareToLeave();

    PlayedStage _played;
    GameState _state = GameState::SettingUp;
    bool _isStarted = false;
    bool _isSceneChanged = false;
    double _countInElapsed = 0;

    GameBgLayer* _bgLayer = nullptr;
    GameMainLayer* _mainLayer = nullptr;
    GameEffLayer* _effLayer = nullptr;
    GameInfoLayer* _infoLayer = nullptr;
    ZQVGamePauseLayer* _pauseLayer = nullptr;
    ZQVGameResultLayer* _resultLayer = nullptr;
};
