/*
 * Shows how a battle ended as paragraphs of text that the player touches through. init() builds
 * the bands, the title and the text window; showResult() slides the bands in and, when they have
 * arrived, onShowResultEnded() fills the window from AppData. The battle's results must therefore
 * be stored there by then. Touches count only after that: each asks the window for its next
 * message, and when there is none the scene moves on to the scenario. The window calls back
 * through rpgLabelBegan() when a paragraph begins.
 */
#include "Classes/Layers/battle/ZQVGameResultLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/PlayedStage.h"
#include "Classes/Layers/battle/StageTitle.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

/// Also the drawing order.
enum Tag { kDimTag = 1, kTopBandTag = 11, kBottomBandTag = 21, kPlateTag = 31, kNameTag = 32, kWindowTag = 202 };

constexpr float kTopBandHeight = 160;
constexpr float kBottomBandHeight = 192;
constexpr float kSlideTime = 0.2f;

/// The paragraph that begins with a fanfare.
constexpr int kLevelUpParagraph = 1;

/// Appends an item to a list, with the separator before every item but the first.
void append(std::string& list, std::string_view separator, const std::string& item) {
    if (!list.empty()) list += separator;
    list += item;
}

std::string scoreText(const ScoreData& record) {
    // The record already includes this run, so a new best shows as last and best being equal;
    // matching the old best counts too. A first run or a score of zero is not praised.
    const bool isBest =
        record.getPlayCnt() >= 2 && record.getBestScore() > 0 && record.getLastScore() == record.getBestScore();
    return std::string(LocalizedString("STR_RST_SA_CLEAR")) + kLineBreak +
           LocalizedFormat("STR_RST_SA_SCORE", AppData::getFormattedScore(record.getLastScore(), true),
                           isBest ? LocalizedString("STR_RST_SA_BEST") : "");
}

std::string endingText(GameEndType endType) {
    switch (endType) {
        case GameEndType::Cleared: return LocalizedString("STR_RST_CLEAR");
        case GameEndType::Died: return LocalizedString("STR_RST_FAILED");
        case GameEndType::TimeUp: return LocalizedString("STR_RST_TIMEOUT");
        case GameEndType::None: break;
    }
    return {};
}

/// Adds to the outcome what the battle brought: the gains, and the time bonus after an empty line.
void addRewardLines(std::string& text, const AppData& app) {
    std::string gains;
    const auto addGain = [&gains](const char* pattern, std::int64_t amount) {
        // Gains below 1 are left out together with their separator: 30 experience, no gold and one
        // star give two items with one separator between them.
        if (amount >= 1) append(gains, LocalizedString("STR_RST_GET_COMMA"), format(pattern, amount));
    };
    addGain("%ldEXP", app.getPlayerData()->getLastExp());
    addGain("%dG", app.getLastMoney());
    addGain("★%d", app.getLastStarCnt());
    if (!gains.empty()) text.append(kLineBreak).append(LocalizedFormat("STR_RST_GET", gains));

    if (app.getLastBonusMoney() < 1) return;
    // After other text, two breaks are needed: one ends the line, the other leaves the empty one.
    // Without any text before it, a single break is put in front.
    if (!text.empty()) text.append(kLineBreak);
    text.append(kLineBreak).append(LocalizedFormat("STR_RST_TIMEBONUS", app.getLastBonusMoney()));
}

std::string statGainsText(const PlayerBaseData& gains) {
    const std::pair<const char*, int> stats[] = {{"STR_RST_LV_HP", gains.getHp()},
                                                 {"STR_RST_LV_ATTACK", gains.getAttack()},
                                                 {"STR_RST_LV_DEFENCE", gains.getDefense()},
                                                 {"STR_RST_LV_AGILITY", gains.getAgility()}};
    std::string text;
    for (const auto& [key, gain] : stats) {
        // Stats that did not rise get no line, and the separator goes only between lines that are
        // there.
        if (gain >= 1) append(text, kLineBreak, LocalizedFormat(key, gain));
    }
    return text;
}

}  // namespace

bool ZQVGameResultLayer::init() {
    const Size screen = Utils::getScreenSize();
    const auto addBand = [&](float height, int tag) {
        return addChild(ColorLayer::create(kBlack, 255, {screen.width, height}), tag, tag);
    };
    addChild(ColorLayer::create(kBlack, 64), kDimTag, kDimTag);
    _topBand = addBand(kTopBandHeight, kTopBandTag);
    // A band is placed by its lower edge: on a screen 960 high the top one sits at 800. The bottom
    // band stays at 0. These are the resting places to which showResult() brings them back.
    _topBand->setPositionY(screen.height - kTopBandHeight);
    _bottomBand = addBand(kBottomBandHeight, kBottomBandTag);
    addStageTitle(*this, kPlateTag, kNameTag);

    _window = addChild(make<RpgLabel>(), kWindowTag, kWindowTag);
    _window->setDelegate(this);
    _window->setPosition({0, 190});
    return true;
}

void ZQVGameResultLayer::showResult(GameEndType endType) {
    _endType = endType;
    // Puts the band just outside the screen, because the slide is relative and covers exactly its
    // height. On a screen 960 high it goes from 960 to 800, and the bottom band from -192 to 0.
    _topBand->setPositionY(Utils::getScreenSize().height);
    _topBand->runAction(act::moveBy(kSlideTime, {0, -kTopBandHeight}));
    _bottomBand->setPositionY(-kBottomBandHeight);
    _bottomBand->runAction(act::moveBy(kSlideTime, {0, kBottomBandHeight}));
    // Lasts as long as the slides, so the text starts when the bands are in place.
    runAction(act::sequence({act::delay(kSlideTime), act::call([this] { onShowResultEnded(); })}));
}

void ZQVGameResultLayer::onShowResultEnded() {
    const AppData& app = *AppData::sharedInstance();
    const PlayerData& player = *app.getPlayerData();
    const bool isScoreAttack = PlayedStage::last().isScoreAttack();
    std::string outcome = isScoreAttack ? scoreText(*app.getScoreData()) : endingText(_endType);
    addRewardLines(outcome, app);
    _window->addParagraph(outcome);

    const WeaponData* weapon = app.getWeaponDataAtId(player.getWeaponId());
    // Growth is told only after a cleared stage outside the score attack. The weapon may be null,
    // so that is tested before it is asked.
    if (_endType == GameEndType::Cleared && !isScoreAttack && weapon && weapon->getIsGrowth()) {
        if (const std::string growth = weapon->getGrowthMsg(); !growth.empty()) _window->addParagraph(growth);
    }

    // Several levels at once make one announcement: from 4 to 6 it names level 6, and the stat
    // gains are asked for over the whole span.
    if (player.getLastLevel() < player.getLevel()) {
        // The tag is what rpgLabelBegan() looks for to play the fanfare.
        _window->addParagraph(LocalizedFormat("STR_RST_LV", player.getLevel()), kLevelUpParagraph);
        _window->addParagraph(statGainsText(*player.getSubPlayerBaseData(player.getLastLevel(), player.getLevel())));
    }
    // Brings up the first paragraph without a touch; the rest wait for the player.
    _window->nextMsg();
    _isShown = true;
}

void ZQVGameResultLayer::touchesBegan(Touches /*touches*/) {
    // While the bands are still sliding, the first test ends the check and the window is not
    // asked, so an early touch cannot skip a paragraph.
    if (!_isShown || _window->nextMsg()) return;
    ZQVMainManager::getSoundManager()->playEff(kEffSelect);
    ZQVGameScene::sharedInstance()->runGotoScenario();
}

void ZQVGameResultLayer::rpgLabelBegan(RpgParagraph* paragraph) {
    // Played when the paragraph begins, not when it is added, so the sound comes with its text
    // even if other paragraphs are read first.
    if (paragraph->getTag() == kLevelUpParagraph) ZQVMainManager::getSoundManager()->playEff(kEffLevelup);
}
