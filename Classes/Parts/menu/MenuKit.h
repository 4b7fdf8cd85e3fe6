#pragma once

#include <string>

#include "Classes/Managers/ZQVSoundManager.h"
#include "Classes/Parts/Anchor.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

/// The small pieces that every menu screen is put together from.
namespace ui {

// Opacities.
inline constexpr std::uint8_t kSolid = 255;
inline constexpr std::uint8_t kCaption = 153;
inline constexpr std::uint8_t kDim = 102;

constexpr std::uint8_t solidIf(bool isActive) {
    return isActive ? kSolid : kDim;
}

inline constexpr engine::Color kGrey{166, 166, 166};

template <class T>
T* place(T* node, engine::Vec2 anchor, engine::Vec2 position = {}) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

/// Adds a child whose tag is its drawing order too.
template <class T>
T* add(engine::Node* parent, int tag, T* child) {
    return parent->addChild(child, tag, tag);
}

template <class T>
T* add(engine::Node* parent, int tag, T* child, engine::Vec2 anchor, engine::Vec2 position = {}) {
    return add(parent, tag, place(child, anchor, position));
}

/// In the menus' font.
engine::Label* label(std::string_view text = {});

/// A menu whose items are placed in its parent's coordinates.
engine::Menu* menu(std::initializer_list<engine::MenuItem*> items = {});

/// A button's frames are named STEM_u.png, STEM_d.png when pressed and, if it is ever disabled, STEM_dis.png.
enum class ButtonKind { Plain, Switchable };
engine::PictureItem* button(const std::string& stem, engine::MenuItem::Callback callback,
                            ButtonKind kind = ButtonKind::Plain);
void setButtonFrames(engine::PictureItem* button, const std::string& stem, ButtonKind kind);

/// A button that shows nothing, to lay over a picture.
engine::PictureItem* tapArea(engine::Size size, engine::MenuItem::Callback callback);

/// Hides a frame's border where a title or a button lies on it.
engine::ColorLayer* blackPlate();
/// Lays such a plate behind a sibling, `margin` wider on either side.
void fitPlate(engine::Node* plate, const engine::Node* content, float margin);

/// A weapon's reach as "min  max", with a gap for the range mark. A minimum below 1 is left out.
std::string attackAreaText(int min, int max);

void playEffect(EffectId id);
/// Starts the menus' music unless it is the current piece.
void playMenuMusic();

/// Replaces the running scene. False, and the running scene stays, when the new one could not be built.
bool changeScene(engine::Scene* scene);

}  // namespace ui
