/*
 * Runs a story as a numbered script under a camera that follows the hero. Subclasses fill in
 * runStep(); each step but the last starts movements or text and has to bring about the next one
 * through next(), wait() or a tap. Taps go to the message label first, and move the script on when
 * it has no more to show. A black layer opens and closes the scene, and the skip button and the
 * last step share one way out. Figures live in the world sprite and are placed in dots, while
 * bands, text and buttons stay fixed on the screen.
 */
#include "Classes/Layers/story/ScenarioLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameBgLayer.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Parts/battle/StageSprite.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Utils/LocalizedString.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Design pixels.
constexpr float kGroundBelowCenter = 32;
constexpr float kTopBandHeight = 160;
constexpr float kBottomBandHeight = 192;
// 2 pixels below the top edge of the bottom band.
constexpr float kMessageTop = 190;
constexpr float kSkipMargin = 4;

// Seconds.
constexpr float kBlackoutFade = 0.8f;
constexpr float kCardHold = 2;
constexpr float kCardFade = 1;
constexpr float kRingFade = 0.2f;

// Tag by which a new fade finds and stops the one before it.
constexpr int kActionFade = 0;

}  // namespace

ScenarioLayer::ScenarioLayer() = default;
ScenarioLayer::~ScenarioLayer() = default;

bool ScenarioLayer::init() {
    if (!Layer::init()) return false;
    const Size screen = Utils::getScreenSize();
    setViewScreens(3);

    _blackout = addChild(ColorLayer::create(kBlack), kTagBlackout, kTagBlackout);

    _moveSprite = addChild(Sprite::create(), kTagMoveSprite, kTagMoveSprite);
    _moveSprite->setScale(Utils::getPixelPerDot());
    _moveSprite->setPosition(Utils::getCenterPos() - Vec2{0, kGroundBelowCenter});
    _player = _moveSprite->addChild(make<PlayerSprite>(), kTagPlayer, kTagPlayer);
    _player->setPosition(tile(-2));

    addChild(ColorLayer::create(kBlack, 255, {screen.width, kTopBandHeight}), kTagTopBand, kTagTopBand)
        ->setPositionY(screen.height - kTopBandHeight);
    addChild(ColorLayer::create(kBlack, 255, {screen.width, kBottomBandHeight}), kTagBottomBand, kTagBottomBand);

    _msgLbl = addChild(make<RpgLabel>(), kTagMessage, kTagMessage);
    _msgLbl->setPosition({0, kMessageTop});
    _msgLbl->setDelegate(this);

    // Places the world before the first frame; it needs the hero and the view set above.
    updateView();
    scheduleUpdate();
    initBtns();
    showFadein();
    return true;
}

void ScenarioLayer::initBtns() {
    const Size screen = Utils::getScreenSize();
    PictureItem* skip = PictureItem::create("event_btn_skip_u.png", "event_btn_skip_d.png", "",
                                            [this](MenuItem* item) { onMenuTapped(item); });
    skip->setTag(kTagSkip);
    skip->setAnchorPoint(Anchor::kTopRight);
    skip->setPosition({screen.width - kSkipMargin, screen.height - kSkipMargin});

    Menu* menu = addChild(Menu::create({skip}), kTagMenu, kTagMenu);
    menu->setAnchorPoint(Anchor::kBottomLeft);
    menu->setPosition({});
}

void ScenarioLayer::onMenuTapped(MenuItem* /*item*/) {
    showFadeout();
}

void ScenarioLayer::onEnter() {
    ZQVBaseLayer::onEnter();
    playBgm();
}

void ScenarioLayer::playBgm() {
    ZQVSoundManager* sound = ZQVMainManager::getSoundManager();
    // Does not restart a track that is already on, so it carries over from one story to the next.
    if (!sound->isPlayBgmId(kBgmScenario)) sound->playBgm(kBgmScenario);
}

void ScenarioLayer::stopBgm() {
    ZQVMainManager::getSoundManager()->stopBgm();
}

// The camera.

void ScenarioLayer::setBgDelegate(GameBgLayer* background) {
    _bgDelegate = background;
}

void ScenarioLayer::update(float dt) {
    _player->update(dt);
    updateView();
}

void ScenarioLayer::updateView() {
    const float followingHero = _viewOffsetX - Utils::dotToPixel(_player->getPositionX());
    const float atWorldsEnd = Utils::getScreenSize().width - _viewWidth;
    // Keeps the world's edges out of the picture. With a screen of 320 and a world of 960 pixels,
    // a hero asking for -800 gets -640. Should the bounds cross, _viewMaxX wins, being applied
    // last. Rounding down keeps the world on whole pixels.
    _moveSprite->setPositionX(std::floor(std::min(std::max(followingHero, atWorldsEnd), _viewMaxX)));
    if (_bgDelegate) _bgDelegate->updateView(getBgPosition());
}

// Opening and closing.

void ScenarioLayer::showFadein() {
    fadeBlackout(0, [this] { onShowFadeinEnded(); });
}

void ScenarioLayer::showFadeout() {
    // After a skip the script may go on behind the blackout and reach its own fade-out; the flag
    // lets the first call through and ignores the rest.
    if (std::exchange(_isFadeout, true)) return;
    fadeBlackout(255, [this] { onShowFadeoutEnded(); });
}

void ScenarioLayer::fadeBlackout(std::uint8_t opacity, std::function<void()> onEnded) {
    // A skip during the fade-in stops it here, so its callback no longer runs and the two fades do
    // not compete.
    _blackout->stopActionByTag(kActionFade);
    _blackout->runAction(act::sequence({act::fadeTo(kBlackoutFade, opacity), act::call(std::move(onEnded))}),
                         kActionFade);
}

void ScenarioLayer::onShowFadeoutEnded() {
    ZQVMainManager::getGameManager()->changeScene(ModeScene::createSharedInstance());
}

void ScenarioLayer::leaveForStory(int scenarioId) {
    // Set first, since the new scene is given no story id.
    AppData::sharedInstance()->setLastScenarioId(scenarioId);
    ZQVMainManager::getGameManager()->changeScene(make<ScenarioScene>());
}

bool ScenarioLayer::isFirstClear(int questId, int detailId) {
    // The win that led here must already be counted. Zero wins, or two and more, give false.
    return AppData::sharedInstance()->getQuestDetailDataAtId(questId, detailId)->getClearCnt() == 1;
}

// The script.

void ScenarioLayer::runNextAction() {
    // Comes before the step, because a talk turns taps on again from within it.
    _isTapEnable = false;
    runStep(_actionIdx++);
}

// A step that ran two of these would jump ahead by one.
ActionPtr ScenarioLayer::next() {
    return act::call([this] { runNextAction(); });
}

void ScenarioLayer::touchesBegan(Touches /*touches*/) {
    // While taps are off the label is not asked, so the text does not move on either.
    if (_isTapEnable && !_msgLbl->nextMsg()) runNextAction();
}

void ScenarioLayer::rpgLabelBegan(RpgParagraph* paragraph) {
    log("rpgLabelBegan(%d)", paragraph->getTag());
}

void ScenarioLayer::rpgLabelEnded(RpgParagraph* paragraph) {
    log("rpgLabelEnded(%d)", paragraph->getTag());
}

// The verbs.

void ScenarioLayer::walkTo(float tileX, float seconds) {
    _player->animWalk();
    // The target is absolute, so the pace depends on where he stands. He stops before the next
    // step begins.
    _player->runAction(
        act::sequence({act::moveTo(seconds, tile(tileX)), act::call([this] { _player->runKeep(); }), next()}));
}

void ScenarioLayer::talk(std::initializer_list<Line> lines) {
    for (const Line& line : lines) _msgLbl->addParagraph(LocalizedString(line.key), line.tag);
    beginTalk();
}

void ScenarioLayer::talk(std::string_view stem, int first, int last) {
    // Both ends count: STR_SCN_EP1OP with 1 and 2 gives STR_SCN_EP1OP_01 and STR_SCN_EP1OP_02.
    for (int number = first; number <= last; ++number) {
        _msgLbl->addParagraph(LocalizedString(format("%s_%02d", stem, number)));
    }
    beginTalk();
}

void ScenarioLayer::beginTalk() {
    // Brings up the first paragraph, so the paragraphs must have been added by now.
    _msgLbl->nextMsg();
    waitForTap();
}

void ScenarioLayer::wait(float seconds) {
    runAction(after(seconds, next()));
}

void ScenarioLayer::addCard(std::string_view frame) {
    addChild(ColorLayer::create(kBlack), kTagCover, kTagCover);
    addChild(pictureAt(frame, Utils::getCenterPos()), kTagCard, kTagCard);
}

void ScenarioLayer::holdCard() {
    // Needs addCard() to have been called, since both children are expected to exist.
    for (const Tag tag : {kTagCover, kTagCard}) {
        getChildByTag(tag)->runAction(after(kCardHold, act::fadeTo(kCardFade, 0)));
    }
    // Waits for the hold but not the fade, so the next step is already under way while the card
    // clears, from 2 to 3 seconds.
    wait(kCardHold);
}

void ScenarioLayer::createField(int questId, float tileX) {
    StageSprite::create(_moveSprite, _moveSprite, tile(tileX), questId, StageId::kScenery);
}

void ScenarioLayer::addTown() {
    _moveSprite->addChild(pictureAt("mode_quest_town.png", tile(4.5f), Anchor::kBottomRight));
}

void ScenarioLayer::showRing(const Ring& ring, Vec2 position) {
    Sprite* sprite = _moveSprite->addChild(pictureAt(ring.frame, position, ring.anchor), kOrderForeground);
    sprite->setColor(ring.color);
    // Grows from a tenth of the picture's size and fades once full. It does not call the next
    // step, so callers see to their own timing.
    sprite->setScale(0.1f);
    sprite->runAction(act::sequence({act::scaleTo(ring.seconds, ring.scale), act::fadeTo(kRingFade, 0)}));
}
