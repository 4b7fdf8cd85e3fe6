#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class PlayerSprite;

/// Base of the picture strips at the top of the hub's screens. The hero walks in when one is made, and a tap on him
/// changes his costume. All of the picture lives in the move sprite, and is measured in dots.
class ModeViewSprite : public engine::Sprite {
public:
    bool init() override;
    void onEnter() override;

    virtual void initView() {}
    /// Has the hero catch up with the save, unless something is still on its way to him.
    virtual void updateView();
    /// Opens a ring around the hero, as a handed-over picture arrives. The rate, 0 to 1, is how large.
    void showEffGet(float rate, engine::Color color);

    Node* getMoveSprite() const { return _moveSprite; }
    engine::Sprite* getBgSprite() const { return _background; }
    PlayerSprite* getPlayerSprite() const { return _hero; }

protected:
    /// How far above the strip's bottom edge things stand.
    static constexpr float kGround = 1.5f;

    bool initWithBackground(std::string_view frame);
    engine::Menu* getMenu() const { return _menu; }

    // A strip shows one picture of the player's choice at a time.

    static engine::Sprite* createWithShadow(std::string_view frame);
    /// Slides the picture in from the right edge until it is at `rest`, and the one before it out.
    void slideIn(engine::Sprite* picture, int zOrder, int tag, engine::Vec2 rest);
    /// Flies the picture on show to the hero. False, and `onArrival` is never called, when there is none.
    bool handToHero(std::function<void(Node* picture)> onArrival);
    void onRemoveEnded(Node* node) { node->removeFromParent(); }

private:
    void onWalkInEnded();
    void onWearTapped(engine::MenuItem* button);
    void onWearUpdate(Ref* /*payload*/) { updateView(); }
    /// Stops the picture on show where it is, and no longer counts it as that. Null when there is none.
    Node* takePicture();

    Node* _moveSprite = nullptr;
    engine::Sprite* _background = nullptr;
    PlayerSprite* _hero = nullptr;
    engine::Sprite* _wearBubble = nullptr;
    engine::Menu* _menu = nullptr;
    engine::MenuItem* _wearButton = nullptr;
    Node* _picture = nullptr;
    bool _isHandingOver = false;
};
