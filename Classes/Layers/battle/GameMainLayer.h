#pragma once

#include "Classes/Layers/battle/GameBgLayer.h"
#include "Classes/Layers/battle/GameEndType.h"
#include "Classes/Layers/battle/PlayedStage.h"
#include "Classes/Parts/battle/AttackSprite.h"
#include "Classes/Parts/battle/PlayerSprite.h"
#include "Classes/Parts/battle/StageSprite.h"

/// The battle field. It holds the stage and the hero in one enlarged container, runs the battle frame by frame, turns
/// touches into swings, counts what is won, and tells the scene when it is over. In the container, lengths are dots.
class GameMainLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void touchesBegan(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    void touchesCancelled(engine::Touches touches) override { touchesEnded(touches); }

    /// Starts the battle, or resumes it.
    void startGame();
    /// Holds the hero and the enemies, and drops a charge. Waves and blocks play on.
    void pauseGame();
    void stopGame();

    /// The container.
    Node* getMoveSprite() const { return _world; }
    PlayerSprite* getPlayerSprite() const { return _hero; }
    /// Null when its map could not be loaded; the battle then runs on an empty field.
    StageSprite* getStageSprite() const { return _stage; }
    GameBgLayer* getBgDelegate() const { return _bgDelegate; }
    void setBgDelegate(GameBgLayer* background) { _bgDelegate = background; }

    GameEndType getEndType() const { return _endType; }
    double getScore() const { return _score; }
    void setScore(double score) { _score = score; }
    int getMoney() const { return _money; }
    int getExp() const { return _exp; }
    /// Tiles walked from the start line.
    virtual double getDistance() const;
    double getDistanceLeft() const;
    /// The time limit, in seconds like the next two.
    virtual double getTimeDef() const { return 120; }
    double getTime() const { return _time; }
    double getTimeLeft() const;
    bool getIsTimeisup() const { return _isTimeisup; }
    void setIsTimeisup(bool value) { _isTimeisup = value; }
    bool getIsCleared() const { return _isCleared; }

    void playerCharge() { _hero->runCharge(); }
    void playerAttack();
    /// Moves the camera and whatever follows it.
    virtual void updateView();
    virtual void checkTimeout();
    /// Appends one pattern to the stage.
    void onAddStage(float dt);

    // Waves and what they hit.

    void onPlayerAttackBegin(AttackEntity* attack);
    void updatePlayerAttack(PlayerAttackSprite* wave);
    void onPlayerAttackEnded(PlayerAttackSprite* wave);
    void onEnemyAttackBegin(AttackEntity* attack);
    void onEnemyAttackEnded(EnemyAttackSprite* wave);
    void onObjectRemove(Ref* payload);

    // Effects. None changes the state of the battle, and each removes itself through its end handler.

    void showDamage(engine::Vec2 position, const DamageEntity* damage);
    void onShowDamageEnded(Node* popUp) { popUp->removeFromParent(); }
    void showScore(engine::Vec2 position, int points, int exp, int money);
    void onShowScoreEnd(Node* popUp) { popUp->removeFromParent(); }
    /// The power, 0 to 1, decides how many pieces fly.
    void showBlockPiece(engine::Vec2 position, float power);
    void onShowBlockPieceEnded(Node* piece) { piece->removeFromParent(); }
    /// The toy hammer's stars.
    void showAttackPiece(engine::Vec2 position, float power);
    void onShowAttackPieceEnded(Node* piece) { piece->removeFromParent(); }
    void onPlayerAttackEffEnded(Node* effect) { effect->removeFromParent(); }
    void showClear();
    void showTimeup();
    void showDie();

protected:
    /// Tiles from the start line to the hero; negative before it.
    double getTilesWalked() const;
    int getPatternCnt() const { return _patternCnt; }
    void endGame(GameEndType type);

private:
    /// The container's children, back to front.
    enum Tag {
        kStageTag = 5,
        kObjectsTag,
        kBlockPiecesTag,
        kDarkTag,
        kLightTag,
        kHeroTag,
        kFlameTag,
        kImpactTag,
        kSparkTag,
        kWaveTag,
        kAttackPiecesTag,
        kCoverTag = 17,
        kDamageOrder,
        kScoreOrder,
    };

    template <class T>
    T* addToWorld(T* node, Tag tag) {
        return _world->addChild(node, tag, tag);
    }
    Node* addVeil(Tag tag, engine::Color color, std::uint8_t opacity, float screensWide);
    std::span<const engine::RefPtr<ObjectSprite>> getObjects() const;
    void forEachEnemy(const std::function<void(EnemyObjectSprite&)>& visit) const;
    bool hasGoal() const { return _stage && _stage->getEndLength() > 0; }
    float getGoalX() const { return _stage->getPositionX() + _stage->getEndLength(); }

    void wakeEnemiesInRange();
    void updateWalkTarget();
    void updateEnemyAttack(EnemyAttackSprite* wave);
    /// Lets the wave try its luck on the target; null when it does no damage.
    DamageEntity* hit(HpSprite& target, AttackEntity* attack);
    void settleTowers();
    void collect(const ObjectSprite& object);

    using EndHandler = void (GameMainLayer::*)(Node*);
    engine::RefPtr<engine::Action> endWith(EndHandler handler);
    void showHammerEffects(const AttackEntity& attack);
    void shake();
    void darkenAround(engine::Vec2 center);
    /// The camera position that has this x of the container in the middle of the screen.
    float getCameraOn(float x) const;
    void panTo(float cameraX);

    PlayedStage _played;
    Node* _world = nullptr;
    StageSprite* _stage = nullptr;
    PlayerSprite* _hero = nullptr;
    Node* _cover = nullptr;  ///< Only some quests are seen through a colour.
    engine::RefPtr<GameBgLayer> _bgDelegate;
    engine::RefVector<PlayerAttackSprite> _playerAttackArr;
    engine::RefVector<EnemyAttackSprite> _enemyAttackArr;

    bool _isStarted = false;
    bool _isTouching = false;
    bool _isTimeisup = false;
    bool _isCleared = false;
    GameEndType _endType = GameEndType::None;
    double _score = 0;
    int _money = 0;
    int _exp = 0;
    double _time = 0;
    double _nextTick = 10;  ///< The seconds left at which the countdown sounds next.
    int _patternCnt = 1;
};
