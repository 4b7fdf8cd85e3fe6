// The battle field's set-up, its frame step, its input and the three ways a battle ends.

#include "Classes/Layers/battle/GameMainLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"

using namespace engine;

namespace {

// In design pixels.
constexpr float kGroundBelowCenter = 32;
constexpr float kHeroScreenX = 96;

// In tiles.
constexpr float kHeroStart = 2;
// The hero starts three tiles short of this line, and those tiles do not count as distance.
constexpr double kStartLine = 5;
constexpr double kStageLength = 100;

constexpr std::uint8_t kCoverOpacity = 51;
constexpr float kCoverBehindHero = 96;  // Dots.
constexpr Color kDarkness{40, 40, 40};

bool isSceneRunning() {
    // There may be no scene, which counts as not running.
    const ZQVGameScene* scene = ZQVGameScene::sharedInstance();
    return scene && scene->getState() == GameState::Running;
}

}  // namespace

bool GameMainLayer::init() {
    _played = PlayedStage::last();
    setTouchEnabled(true);

    _world = addChild(Sprite::create(), 0, 0);
    // From here on children of the world are placed in dots, and the scale turns these into design
    // pixels.
    _world->setScale(Utils::getPixelPerDot());
    _world->setPosition(Utils::getCenterPos() - Vec2{0, kGroundBelowCenter});
    Node* objects = addToWorld(BatchNode::create(1000), kObjectsTag);
    addToWorld(BatchNode::create(200), kBlockPiecesTag);
    addToWorld(BatchNode::create(100), kAttackPiecesTag);

    _stage = StageSprite::create(_world, objects, {}, _played.getPlaceId(), _played.getFloorId());
    if (_stage) {
        _stage->setTag(kStageTag);
        _world->reorderChild(_stage, kStageTag);
    }

    _hero = addToWorld(PlayerSprite::create(), kHeroTag);
    _hero->setPositionX(Utils::tileToPixel(kHeroStart));
    // With the target on his own position the hero has nowhere to go until updateWalkTarget picks
    // one.
    _hero->setWalkPositionX(_hero->getPositionX());

    const QuestData* quest = AppData::sharedInstance()->getQuestDataAtId(_played.questId);
    if (quest && quest->getCoverEneble()) _cover = addVeil(kCoverTag, quest->getCoverColor(), kCoverOpacity, 4);
    addVeil(kDarkTag, kDarkness, 255, 2)->setVisible(false);
    addToWorld(Sprite::create("game_player_eff_light.png"), kLightTag)->setVisible(false);

    scheduleUpdate();
    // Places the camera before the first frame, since update does nothing until the game has
    // started.
    updateView();
    return true;
}

/// A sheet of colour from the bottom of the screen to its top.
Node* GameMainLayer::addVeil(Tag tag, Color color, std::uint8_t opacity, float screensWide) {
    const Size screen = Utils::getScreenSize();
    const Size size{Utils::pixelToDot(screensWide * screen.width), Utils::pixelToDot(screen.height)};
    Node* veil = addToWorld(ColorLayer::create(color, opacity, size), tag);
    // The world's origin lies above the screen's bottom, so the veil is moved down by that much.
    // On a screen 480 high the origin is at 240 - 32 = 208, and the veil starts 208 pixels below
    // it, converted to dots.
    veil->setPositionY(-Utils::pixelToDot(_world->getPositionY()));
    return veil;
}

void GameMainLayer::onEnter() {
    Layer::onEnter();
    // Takes the payload type from the handler's signature and drops a notification whose payload
    // is null or of another type, so handlers get a valid pointer.
    const auto listen = [this]<class Payload>(const char* name, void (GameMainLayer::*handler)(Payload*)) {
        observe(name, [this, handler](Ref* payload) {
            if (auto* typed = dynamic_cast<Payload*>(payload)) (this->*handler)(typed);
        });
    };
    listen(kNotificationPlayerAttack, &GameMainLayer::onPlayerAttackBegin);
    listen(kNotificationPlayerAttackPlayEnd, &GameMainLayer::onPlayerAttackEnded);
    listen(kNotificationEnemyAttack, &GameMainLayer::onEnemyAttackBegin);
    listen(kNotificationEnemyAttackPlayEnd, &GameMainLayer::onEnemyAttackEnded);
    listen(kNotificationObjectRemove, &GameMainLayer::onObjectRemove);
}

std::span<const RefPtr<ObjectSprite>> GameMainLayer::getObjects() const {
    // Without a stage the span is empty, so callers can loop over it unchecked.
    if (!_stage) return {};
    return _stage->getEnemyArr();
}

void GameMainLayer::forEachEnemy(const std::function<void(EnemyObjectSprite&)>& visit) const {
    for (ObjectSprite* object : getObjects()) {
        if (auto* enemy = dynamic_cast<EnemyObjectSprite*>(object)) visit(*enemy);
    }
}

void GameMainLayer::startGame() {
    resume();
    _hero->resumeSprite();
    forEachEnemy(&EnemyObjectSprite::resumeSprite);
    // Serves both the first start and the return from a pause. A pause leaves the flag set, so a
    // resumed game stops here and does not begin the walk a second time.
    if (std::exchange(_isStarted, true)) return;
    _hero->runWalk();
    // The finger may have come down before the start, when touchesBegan could only note it; its
    // charge begins now.
    if (_isTouching) playerCharge();
}

void GameMainLayer::pauseGame() {
    // A paused field hears no touches, so it would never learn that the finger lifted.
    _isTouching = false;
    _hero->clearCharge();
    _hero->updateCharge(0);

    pause();
    _hero->pauseSprite();
    forEachEnemy(&EnemyObjectSprite::pauseSprite);
}

void GameMainLayer::stopGame() {
    // Clearing the flag makes update return at its top, so hero, clock and attacks all stand
    // still.
    _isStarted = false;
    forEachEnemy([](EnemyObjectSprite& enemy) { enemy.setAttackEnable(false); });
}

void GameMainLayer::endGame(GameEndType type) {
    // Stored before the scene is told, so the outcome can already be read during onGameover.
    _endType = type;
    // A field whose scene has just been succeeded still runs until the frame ends; its outcome no longer counts.
    ZQVGameScene* scene = ZQVGameScene::sharedInstance();
    if (!scene || scene->getMainLayer() != this) return stopGame();
    scene->onGameover();
}

void GameMainLayer::update(float dt) {
    if (!_isStarted) return;
    // The hero moves before the camera is placed, so the view follows his position of this frame
    // and not of the last.
    _hero->update(dt);
    updateView();
    _time += dt;
    checkTimeout();
    // By index, so that a list which grows while it is walked is still walked safely, to its new end.
    // NOLINTBEGIN(modernize-loop-convert)
    for (std::size_t i = 0; i < _playerAttackArr.size(); ++i) updatePlayerAttack(_playerAttackArr[i].get());
    for (std::size_t i = 0; i < _enemyAttackArr.size(); ++i) updateEnemyAttack(_enemyAttackArr[i].get());
    // NOLINTEND(modernize-loop-convert)
    if (!_isStarted) return;

    // Death is checked before the goal, and the return keeps it to one ending: a hero who dies in
    // the frame in which he reaches the goal has lost.
    if (!_hero->getIsLive()) {
        showDie();
        return endGame(GameEndType::Died);
    }
    wakeEnemiesInRange();
    updateWalkTarget();
    if (hasGoal() && _hero->getPositionX() >= getGoalX()) {
        showClear();
        endGame(GameEndType::Cleared);
    }
}

void GameMainLayer::wakeEnemiesInRange() {
    forEachEnemy([heroX = _hero->getPositionX()](EnemyObjectSprite& enemy) {
        // An enemy wakes once the hero is within its longest reach: one at tile 20 with a reach of
        // 6 wakes when he gets to tile 14. Nothing here puts it back to sleep.
        if (enemy.getCollisionPosition().x - Utils::tileToPixel(enemy.getAttackAreaMax()) <= heroX) {
            enemy.setAttackEnable(true);
        }
    });
}

void GameMainLayer::updateWalkTarget() {
    const auto objects = getObjects();
    // Takes the first living object in list order, not the nearest by position, so the walk relies
    // on the order of the stage's list.
    const auto obstacle = std::ranges::find_if(objects, &ObjectSprite::getIsLive);
    if (obstacle != objects.end()) {
        _hero->setWalkPositionX((*obstacle)->getCollisionPosition().x);
    } else if (hasGoal()) {
        // With no living object and no goal either, the former target stays in force.
        _hero->setWalkPositionX(getGoalX());
    }
}

void GameMainLayer::updateView() {
    // Keeps the hero at 96 pixels from the left once he is far enough in. At 60 pixels the
    // difference is 36, which is cut to 0 so that nothing left of the world shows; at 500 the
    // world moves to -404. Rounding down gives whole pixels.
    float cameraX = std::floor(std::min(kHeroScreenX - Utils::dotToPixel(_hero->getPositionX()), 0.0f));
    if (hasGoal()) {
        // Stops the camera at the stage's end: with a width of 320 and an end at 1000 the world
        // goes no further left than -680.
        cameraX = std::max(cameraX, Utils::getScreenSize().width - Utils::dotToPixel(_stage->getEndLength()));
    }
    _world->setPositionX(cameraX);
    // The cover is a child of the world and would scroll away, so it is moved along with the hero.
    if (_cover) _cover->setPositionX(_hero->getPositionX() - kCoverBehindHero);
    // Must follow the move of the world, whose new position the background reads.
    if (_bgDelegate) _bgDelegate->updateView(_world->getPosition());
}

void GameMainLayer::checkTimeout() {
    if (getTimeLeft() <= 0) {
        showTimeup();
        endGame(GameEndType::TimeUp);
    } else if (getTimeLeft() <= _nextTick) {
        ZQVMainManager::getSoundManager()->playEff(kEffTimeup);
        // Lowering the mark gives one sound per second: with the mark at 5 it plays at 4.98
        // seconds left and then waits for 4.
        --_nextTick;
    }
}

void GameMainLayer::onAddStage(float /*dt*/) {
    ++_patternCnt;
    if (_stage) _stage->addPattern(_patternCnt, _patternCnt + 1);
}

double GameMainLayer::getTilesWalked() const {
    return Utils::pixelToTile(_hero->getPositionX()) - kStartLine;
}

double GameMainLayer::getDistance() const {
    // The hero's start on tile 2 gives -3 and counts as 0, tile 30 gives 25, and everything from
    // tile 105 on gives 100.
    return std::clamp(getTilesWalked(), 0.0, kStageLength);
}

double GameMainLayer::getDistanceLeft() const {
    return std::max(kStageLength - getDistance(), 0.0);
}

double GameMainLayer::getTimeLeft() const {
    return std::max(getTimeDef() - _time, 0.0);
}

void GameMainLayer::touchesBegan(Touches /*touches*/) {
    _isTouching = true;
    // Outside a running battle the touch is only remembered, and startGame picks it up.
    if (isSceneRunning()) playerCharge();
}

void GameMainLayer::touchesEnded(Touches /*touches*/) {
    _isTouching = false;
    if (isSceneRunning()) return playerAttack();
    // A release outside a running battle drops the charge, so it cannot carry over into the next
    // attack.
    _hero->clearCharge();
}

void GameMainLayer::playerAttack() {
    // While the hero is not under control a release costs the charge and starts no attack.
    if (!_hero->getControlEnable()) return _hero->clearCharge();
    _hero->runAttack();
}
