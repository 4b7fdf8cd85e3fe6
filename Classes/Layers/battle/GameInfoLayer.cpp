/*
 * Lays out the battle's status display once and then refreshes it by polling the field, which
 * knows nothing of these labels. The kind of stage decides at set-up whether the lower row gets a
 * score or hit points, and a null score label tells the refresh which of the two exists. Pause
 * button and back key both end in the scene's runPause, and the banner methods chain through
 * actions into the scene's callbacks.
 */
#include "Classes/Layers/battle/GameInfoLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/Common.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Also the drawing order.
enum Tag {
    kPanelTag = 1,
    kNameTag,
    kExpTag,
    kExpPlusTag,
    kMoneyTag,
    kMoneyPlusTag,
    kTimeUnitTag,
    kTimeTag,
    kDistanceTag,
    kMenuTag,
    kPauseButtonTag,
    kHpTrackTag = 14,
    kHpBarTag,
    kHpTag,
    kScoreTag,
    kBestTag,
    kBannerTag,
};

constexpr Vec2 kLeftAligned{0, 0};
// Numbers are anchored at their right end, so the last digit stays put while they grow to the
// left.
constexpr Vec2 kRightAligned{1, 0};

// The columns, in design pixels from the screen's centre.
constexpr Vec2 kTitleColumn{-100, 0};
constexpr Vec2 kMiddleColumn{98, 0};
constexpr Vec2 kRightColumn{148, 0};

constexpr float kRefreshInterval = 0.03f;
// The largest value that fits the four digits of room; beyond it a "+" is shown.
constexpr double kCounterMax = 9999;
constexpr char kWholeNumber[] = "%.0f";
constexpr std::uint8_t kCaptionOpacity = 153;
constexpr Color kHealthy{0, 255, 0};

/// Red at the first limit or below it, orange at the second.
Color warningColor(float value, float dangerLimit, float warningLimit, Color otherwise) {
    // The limits are inclusive: with 10 and 30, a value of 10 is red, 11 and 30 are orange, and 31
    // keeps the other colour.
    if (value <= dangerLimit) return {255, 0, 0};
    return value <= warningLimit ? Color{255, 127, 0} : otherwise;
}

// Starts from the enlarged, transparent state that setLabelSpr sets: 0.2 s to shrink and fade in,
// 0.6 s of rest, 0.2 s to fade out, so one second in all.
std::vector<ActionPtr> bannerActions() {
    return {act::spawn({act::scaleTo(0.2f, 1), act::fadeTo(0.2f, 255)}), act::delay(0.6f),
            act::spawn({act::scaleTo(0.2f, 0.9f), act::fadeTo(0.2f, 0)})};
}

}  // namespace

bool GameInfoLayer::init() {
    if (!ZQVBaseLayer::init()) return false;
    const PlayedStage played = PlayedStage::last();
    const Vec2 center = Utils::getCenterPos();
    const float top = Utils::getScreenSize().height;
    const Vec2 upperRow{center.x, top - 27};
    const Vec2 lowerRow{center.x, top - 43};

    addChild(Sprite::create("game_info.png"), kPanelTag, kPanelTag)->setPosition(center);
    addLabel<Label>(played.getName(), kNameTag, kLeftAligned, upperRow + kTitleColumn);
    _exp = addCounter("EXP", kExpTag, kExpPlusTag, upperRow + kMiddleColumn, kColorExp);
    _money = addCounter("G", kMoneyTag, kMoneyPlusTag, upperRow + kRightColumn, kColorMoney);
    _time = addLabel<Label>("", kTimeTag, kRightAligned, lowerRow + kMiddleColumn);
    _timeUnit = addUnit("SEC", kTimeUnitTag, *_time);
    _distance = addLabel<Label>("", kDistanceTag, kRightAligned, lowerRow + kRightColumn);
    addUnit("M", kNoTag, *_distance);
    if (played.isScoreAttack()) {
        addScore(lowerRow);
    } else {
        addHitPoints(lowerRow);
    }

    MenuItem* pauseButton = PictureItem::create("cmm_icon_pause_u.png", "cmm_icon_pause_d.png", "",
                                                [this](MenuItem* item) { onBackClicked(item); });
    pauseButton->setTag(kPauseButtonTag);
    // Anchored at its top left corner, so the icon hangs 4 pixels in from the corner of the
    // screen.
    pauseButton->setAnchorPoint({0, 1});
    addChild(Menu::create({pauseButton}), kMenuTag, kMenuTag)->setPosition({4, top - 4});

    _banner = addChild(Sprite::create(), kBannerTag, kBannerTag);
    _banner->setPosition(center);
    // Roughly 33 refreshes a second are enough for text, so the labels are not rebuilt on every
    // frame.
    schedule("refresh", kRefreshInterval, [this](float dt) { onUpdate(dt); });
    return true;
}

template <class T>
T* GameInfoLayer::addLabel(std::string_view text, int tag, Vec2 anchor, Vec2 position) {
    // Labels without a tag would have no drawing order of their own, so they borrow one that lies
    // above the panel.
    T* label = addChild(T::create(text, kFontText), tag == kNoTag ? kExpTag : tag, tag);
    label->setScale(ZQVMainManager::getGameManager()->getScale());
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

/// A unit stands before its number, which has room for four digits.
Label* GameInfoLayer::addUnit(std::string_view text, int tag, const Node& number) {
    Label* unit = addLabel<Label>(text, tag, kRightAligned, number.getPosition() - Vec2{32, 0});
    // The colour is copied once. A number that changes colour later, as the clock does, must have
    // its unit recoloured too.
    unit->setColor(number.getColor());
    unit->setOpacity(kCaptionOpacity);
    return unit;
}

GameInfoLayer::Counter GameInfoLayer::addCounter(std::string_view unit, int tag, int plusTag, Vec2 position,
                                                 Color color) {
    auto* number = addLabel<DelayLabelBMFont>("", tag, kRightAligned, position);
    number->setColor(color);
    number->setDoubleValueMax(kCounterMax);
    number->setValueMaxSuffixStr("");
    number->setFormatString(kWholeNumber);
    addUnit(unit, kNoTag, *number);
    // It shares the number's position but is anchored on the left, so it begins exactly where the
    // digits end.
    Label* plus = addLabel<Label>("+", plusTag, kLeftAligned, position);
    plus->setColor(color);
    plus->setVisible(false);
    return {number, plus};
}

void GameInfoLayer::addRowTitle(std::string_view text, Vec2 rowCenter) {
    Label* title = addLabel<Label>(text, kNoTag, kLeftAligned, rowCenter + kTitleColumn);
    title->setOpacity(kCaptionOpacity);
    // addLabel placed the untagged title at the borrowed order; this moves it up to that of the
    // hit points.
    reorderChild(title, kHpTag);
}

void GameInfoLayer::addScore(Vec2 rowCenter) {
    addRowTitle("SCORE", rowCenter);
    _score = addLabel<DelayLabelBMFont>("", kScoreTag, kRightAligned, rowCenter - Vec2{23, 0});
    _score->setFormatString(kWholeNumber);

    // The format rounds to the nearest whole number, so without the floor a best of 1234.7 would
    // read 1235, a score not yet reached.
    _bestScore = std::floor(AppData::sharedInstance()->getScoreData()->getBestScore());
    _best = addLabel<DelayLabelBMFont>("", kBestTag, kRightAligned, _score->getPosition() + Vec2{49, 0});
    _best->setOpacity(kCaptionOpacity);
    // Padding to five places holds the slash still: 420 becomes "/  420".
    _best->setFormatString("/%5.0f");
    // Both the shown value and the target are set, so the best stands there from the start instead
    // of rolling up.
    _best->setShowDoubleValue(_bestScore);
    _best->setDoubleValue(_bestScore);
}

void GameInfoLayer::addHitPoints(Vec2 rowCenter) {
    addRowTitle("HP", rowCenter);
    _hp = addLabel<Label>("", kHpTag, kRightAligned, rowCenter - Vec2{45, 0});
    const auto addBar = [this](int tag) {
        Sprite* bar = addChild(Sprite::create("game_hp_bar.png"), tag, tag);
        bar->setAnchorPoint(kLeftAligned);
        bar->setPosition(_hp->getPosition() + Vec2{4, 3});
        return bar;
    };
    // The same picture serves twice: this dim copy keeps its full length and shows how much the
    // bright bar above it has lost.
    addBar(kHpTrackTag)->setOpacity(127);
    _hpBar = addBar(kHpBarTag);
    _hpBar->setColor(kHealthy);
}

void GameInfoLayer::onUpdate(float /*dt*/) {
    const ZQVGameScene* scene = ZQVGameScene::sharedInstance();
    // The scheduled refresh can come while no battle scene is registered, and then there is
    // nothing to read.
    if (!scene) return;
    const GameMainLayer& field = *scene->getMainLayer();

    _money.show(field.getMoney());
    _exp.show(field.getExp());
    if (_score) {
        _score->setDoubleValue(field.getScore());
        // Once beaten, the best climbs with the score: with a best of 1200 and a score of 1250 it
        // shows 1250, while _bestScore stays at 1200.
        _best->setDoubleValue(std::max(_bestScore, field.getScore()));
    } else {
        showHitPoints(*field.getPlayerSprite());
    }

    // Rounded up, so 0 appears only when the time is really over. The colour uses the rounded
    // figure and thus changes together with the digits: 10.2 seconds left read 11 and are still
    // orange.
    const double seconds = std::ceil(field.getTimeLeft());
    _time->setString(format(kWholeNumber, seconds));
    _time->setColor(warningColor(seconds, 10, 30, kWhite));
    _timeUnit->setColor(_time->getColor());
    _distance->setString(format(kWholeNumber, field.getDistance()));
}

void GameInfoLayer::Counter::show(int value) const {
    number->setDoubleValue(value);
    // 9999 stands alone, while 10000 brings up the sign.
    plus->setVisible(value > kCounterMax);
}

void GameInfoLayer::showHitPoints(const HpSprite& hero) {
    // Text and bar share the limits and differ only in their healthy colour. At a rate of 0.3 both
    // are orange, and the bar, anchored on the left, shrinks to three tenths of its length.
    const auto colorOr = [&](Color healthy) { return warningColor(hero.getHpRate(), 0.2f, 0.4f, healthy); };
    _hp->setString(format(kWholeNumber, hero.gethp()));
    _hp->setColor(colorOr(kWhite));
    _hpBar->setScaleX(hero.getHpRate());
    _hpBar->setColor(colorOr(kHealthy));
}

void GameInfoLayer::onBackClicked(MenuItem* /*item*/) {
    ZQVMainManager::getSoundManager()->playEff(kEffSelect);
    ZQVGameScene::sharedInstance()->runPause();
}

void GameInfoLayer::keyBackClicked() {
    ZQVGameScene* scene = ZQVGameScene::sharedInstance();
    // The scene decides whether a pause is possible now; if not, the key falls back to the base
    // layer's question about quitting.
    if (scene->getPauseEnable()) {
        engine::log("戻るボタン：ポーズします。");
        scene->runPause();
    } else {
        engine::log("戻るボタン：アプリを終了します。");
        ZQVBaseLayer::keyBackClicked();
    }
}

void GameInfoLayer::pauseGame() {
    pause();
    // The layer's own pause is followed by one for each direct child; nodes further down are not
    // visited. resumeGame has to cover the same set.
    std::ranges::for_each(getChildren(), &Node::pause);
}

void GameInfoLayer::resumeGame() {
    resume();
    std::ranges::for_each(getChildren(), &Node::resume);
}

void GameInfoLayer::setLabelSpr(Sprite* sprite, std::vector<ActionPtr> actions) {
    sprite->setScale(1.5f);
    sprite->setOpacity(0);
    // Ends a banner that is still playing, so two sequences never pull at the same sprite.
    sprite->stopAllActions();
    sprite->runAction(act::sequence(std::move(actions)));
}

void GameInfoLayer::showLabelReady() {
    _banner->setFrame("game_control_ready.png");
    // After 0.3 s of waiting and one second of banner the callback fires, 1.3 s in; it shows
    // "start" and tells the scene in the same moment.
    setLabelSpr(_banner,
                {act::delay(0.3f), act::sequence(bannerActions()), act::call([this] { onShowLabelStartEnded(); })});
}

void GameInfoLayer::showLabelStart() {
    _banner->setFrame("game_control_start.png");
    setLabelSpr(_banner, bannerActions());
}

void GameInfoLayer::onShowLabelStartEnded() {
    showLabelStart();
    ZQVGameScene::sharedInstance()->onStart();
}

void GameInfoLayer::onShowLabelFinishEnded() {
    ZQVGameScene::sharedInstance()->onGameoverEnded();
}
