#pragma once

#include <vector>

#include "Classes/Layers/ZQVBaseLayer.h"
#include "Classes/Parts/battle/DelayLabelBMFont.h"
#include "engine/actions/Action.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class HpSprite;

/// The battle's head-up display: the stage's name, the gains, the clock, the distance, and the hero's hit points or the
/// score. It holds the pause button and answers the back key.
class GameInfoLayer : public ZQVBaseLayer {
public:
    bool init() override;
    void keyBackClicked() override;
    /// The pause button.
    void onBackClicked(engine::MenuItem* item);
    /// Reads the battle field and shows what it finds.
    void onUpdate(float dt);
    void pauseGame();
    void resumeGame();

    engine::Label* getTimeLabel() const { return _time; }
    engine::Label* getDistanceLabel() const { return _distance; }
    DelayLabelBMFont* getExpLabel() const { return _exp.number; }
    DelayLabelBMFont* getMoneyLabel() const { return _money.number; }
    std::string getScoreFormatedStr(double /*score*/) const { return {}; }
    std::string getSubScoreFormatedStr(double /*score*/) const { return {}; }

    // A "ready, start" banner. The scene counts in without it at present.

    void showLabelReady();
    void showLabelStart();
    void onShowLabelStartEnded();
    void onShowLabelFinishEnded();
    void setLabelSpr(engine::Sprite* sprite, std::vector<engine::ActionPtr> actions);

private:
    /// A rolling number with a "+" for when it outgrows its room.
    struct Counter {
        void show(int value) const;

        DelayLabelBMFont* number = nullptr;
        engine::Label* plus = nullptr;
    };

    template <class T>
    T* addLabel(std::string_view text, int tag, engine::Vec2 anchor, engine::Vec2 position);
    engine::Label* addUnit(std::string_view text, int tag, const Node& number);
    Counter addCounter(std::string_view unit, int tag, int plusTag, engine::Vec2 position, engine::Color color);
    void addRowTitle(std::string_view text, engine::Vec2 rowCenter);
    void addScore(engine::Vec2 rowCenter);
    void addHitPoints(engine::Vec2 rowCenter);
    void showHitPoints(const HpSprite& hero);

    Counter _exp;
    Counter _money;
    engine::Label* _time = nullptr;
    engine::Label* _timeUnit = nullptr;
    engine::Label* _distance = nullptr;
    engine::Sprite* _banner = nullptr;

    // In the score attack.
    DelayLabelBMFont* _score = nullptr;
    DelayLabelBMFont* _best = nullptr;
    double _bestScore = 0;

    // In every other battle.
    engine::Label* _hp = nullptr;
    engine::Sprite* _hpBar = nullptr;
};
