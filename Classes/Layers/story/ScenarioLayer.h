#pragma once

#include <initializer_list>
#include <string_view>

#include "Classes/Layers/ZQVBaseLayer.h"
#include "Classes/Parts/RpgLabel.h"
#include "Classes/Parts/battle/PlayerSprite.h"
#include "Classes/Parts/story/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"

class GameBgLayer;

/// The stage on which every story plays: a letterboxed world with the hero in it, a camera that follows him, the text
/// window and the skip button. A story is a list of steps, each of which sees to it that the next one comes.
class ScenarioLayer : public ZQVBaseLayer, public RpgLabelDelegate {
public:
    /// From back to front; a tag is also the drawing order.
    enum Tag {
        kTagSky = 0,
        kTagCastleHolder = 2,
        kTagMoveSprite = 6,
        kTagFlash = 15,
        kTagVignettes = 16,
        kTagSepia = 17,
        kTagCover = 18,
        kTagCard = 19,
        kTagTopBand = 20,
        kTagBottomBand = 21,
        kTagMessage = 23,
        kTagMenu = 24,
        kTagSkip = 25,
        kTagBlackout = 26,
    };
    /// The same within the move sprite.
    enum WorldTag {
        kTagSword = 7,
        kTagChild = 8,
        kTagDad = 9,
        kTagBoss = 10,
        kTagTrueShape = 11,
        kTagHeadman = 12,
        kTagPlayer = 13,
        kTagGhost = 14,
        kOrderForeground = 100,
    };

    ScenarioLayer();
    ~ScenarioLayer() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void touchesBegan(engine::Touches touches) override;
    void rpgLabelBegan(RpgParagraph* paragraph) override;
    void rpgLabelEnded(RpgParagraph* paragraph) override;

    /// The quest whose background the scene is to put behind the layer; negative for none.
    int getBgQuestId() const { return _bgQuestId; }
    /// That background, which the camera scrolls.
    GameBgLayer* getBgDelegate() const { return _bgDelegate; }
    void setBgDelegate(GameBgLayer* background);
    engine::Vec2 getBgPosition() const { return _moveSprite->getPosition(); }

    engine::ColorLayer* getBlackoutLayer() const { return _blackout; }
    /// The world, in dots from the ground line.
    engine::Sprite* getMoveSprite() const { return _moveSprite; }
    PlayerSprite* getPlayerSprite() const { return _player; }
    RpgLabel* getMsgLbl() const { return _msgLbl; }

    /// A hook that no story uses.
    void onShowSword() {}

protected:
    /// A paragraph's key, and a tag by which the story knows it again in `rpgLabelBegan` and `rpgLabelEnded`.
    struct Line {
        Line(const char* key, int tag = 0) : key(key), tag(tag) {}
        const char* key;
        int tag;
    };
    /// The tag of a paragraph on which something happens.
    static constexpr int kCue = 1;

    /// A white shape that bursts open and fades.
    struct Ring {
        std::string_view frame;
        engine::Vec2 anchor;
        float scale;
        float seconds;
        engine::Color color = engine::kWhite;
    };

    /// The script. Its steps count from -1, which comes when the opening fade ends, and end in `showFadeout`.
    virtual void runStep(int step) = 0;
    /// The way out, for a story played to its end and a skipped one alike. The hub, unless the story says otherwise.
    virtual void onShowFadeoutEnded();
    /// Called on entering the stage.
    virtual void playBgm();

    void runNextAction();
    /// Closes the story. Only the first call counts.
    void showFadeout();

    // Verbs that end their step.
    /// The hero walks to a tile, and stands there.
    void walkTo(float tileX, float seconds);
    /// From the wings to his mark.
    void walkIn() { walkTo(3, 1); }
    /// Taps page through the paragraphs.
    void talk(std::initializer_list<Line> lines);
    /// The same for the keys `stem`_`first` to `stem`_`last`.
    void talk(std::string_view stem, int first, int last);
    void wait(float seconds);
    void waitForTap() { _isTapEnable = true; }
    /// Holds the title card, then lets it dissolve while the next step begins.
    void holdCard();
    /// For a step that ends with an action of its own.
    engine::ActionPtr next();

    // Verbs that do not.
    /// A caption on black, over the whole world.
    void addCard(std::string_view frame);
    /// A quest's map, with nothing on it.
    void createField(int questId, float tileX);
    void addTown();
    void showRing(const Ring& ring, engine::Vec2 position);
    static void stopBgm();

    static void leaveForStory(int scenarioId);
    /// Whether the stage has been cleared exactly once.
    static bool isFirstClear(int questId, int detailId);

    /// The home village has a map and a background, as "quest 0".
    static constexpr int kVillage = 0;
    /// Where to ask for the map that a story begins on, and for the next. A map lies at half the tile asked for, so
    /// the two meet at tile 15.
    static constexpr float kNearField = -190;
    static constexpr float kFarField = 30;

    static constexpr float kWideViewOffsetX = 112;
    /// Lets the camera show only so many screens of the world.
    void setViewScreens(float screens) { _viewWidth = screens * Utils::getScreenSize().width; }

    float _viewOffsetX = 96;  ///< Where on the screen the camera holds the hero.
    int _bgQuestId = -1;

private:
    void initBtns();
    void onMenuTapped(engine::MenuItem* item);
    void updateView();
    void showFadein();
    void onShowFadeinEnded() { runNextAction(); }
    void fadeBlackout(std::uint8_t opacity, std::function<void()> onEnded);
    void beginTalk();

    bool _isFadeout = false;
    bool _isTapEnable = false;
    int _actionIdx = -1;   ///< The next step.
    float _viewMaxX = 0;   ///< The move sprite goes no further right.
    float _viewWidth = 0;  ///< Design pixels of the world that the camera may show.
    engine::RefPtr<GameBgLayer> _bgDelegate;

    engine::ColorLayer* _blackout = nullptr;
    engine::Sprite* _moveSprite = nullptr;
    PlayerSprite* _player = nullptr;
    RpgLabel* _msgLbl = nullptr;
};
