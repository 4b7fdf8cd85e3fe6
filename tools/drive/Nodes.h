#pragma once

// Finding things on the screen. Every search goes through the running scene unless it is given a root, in drawing
// order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

inline engine::Node* runningScene() {
    return engine::Director::instance().getRunningScene();
}

/// The root and all below it that are of class T, shown or not.
template <class T>
std::vector<T*> findAll(engine::Node* root = runningScene()) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    if (!root) return found;
    for (engine::Node* child : root->getChildren()) {
        for (T* match : findAll<T>(child)) found.push_back(match);
    }
    return found;
}

/// The first of those, or null.
template <class T>
T* findNode(engine::Node* root = runningScene()) {
    const std::vector<T*> found = findAll<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// The shown sprites whose frame's name begins like this, so "cmm_btn_start" finds either of its pictures.
std::vector<engine::Sprite*> findSprites(std::string_view frame, engine::Node* root = runningScene());
/// The first of those, or null.
engine::Sprite* findSprite(std::string_view frame, engine::Node* root = runningScene());

/// The first shown label whose text holds this, or null.
engine::Label* findLabel(std::string_view text, engine::Node* root = runningScene());
/// What the shown labels say; empty ones are left out.
std::vector<std::string> shownTexts(engine::Node* root = runningScene());

/// The first shown button that has such a frame among its pictures, whichever it shows now; or null.
engine::MenuItem* findButton(std::string_view frame, engine::Node* root = runningScene());
