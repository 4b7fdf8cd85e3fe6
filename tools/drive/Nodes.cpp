/*
 * Searches the node tree for what is on the screen. The searches collect nodes by class with
 * findAll, drop those not shown, and then compare a frame's name or a label's text. Order is kept
 * throughout, so "first" means first in the tree. A null root gives an empty list or null.
 */
#include "tools/drive/Nodes.h"

#include <algorithm>

#include "engine/render/FrameCache.h"

using namespace engine;

namespace {

// A sprite may have no frame, so that is tested before the name is read.
bool hasFrame(const Sprite* sprite, std::string_view frame) {
    return sprite->getFrame() && sprite->getFrame()->name.starts_with(frame);
}

template <class T>
std::vector<T*> findShown(Node* root) {
    std::vector<T*> found = findAll<T>(root);
    std::erase_if(found, [](const T* node) { return !node->isShown(); });
    return found;
}

}  // namespace

std::vector<Sprite*> findSprites(std::string_view frame, Node* root) {
    std::vector<Sprite*> found = findShown<Sprite>(root);
    std::erase_if(found, [&](const Sprite* sprite) { return !hasFrame(sprite, frame); });
    return found;
}

Sprite* findSprite(std::string_view frame, Node* root) {
    const std::vector<Sprite*> found = findSprites(frame, root);
    return found.empty() ? nullptr : found.front();
}

Label* findLabel(std::string_view text, Node* root) {
    for (Label* label : findShown<Label>(root)) {
        // The text may stand anywhere in the label; an empty one matches the first shown label.
        if (label->getString().find(text) != std::string::npos) return label;
    }
    return nullptr;
}

std::vector<std::string> shownTexts(Node* root) {
    std::vector<std::string> texts;
    for (const Label* label : findShown<Label>(root)) {
        if (!label->getString().empty()) texts.push_back(label->getString());
    }
    return texts;
}

MenuItem* findButton(std::string_view frame, Node* root) {
    for (MenuItem* item : findShown<MenuItem>(root)) {
        // Uses findAll, not findShown: the button must be shown, but the picture that matches may
        // be a hidden one, such as that of another state.
        if (std::ranges::any_of(findAll<Sprite>(item), [&](const Sprite* s) { return hasFrame(s, frame); }))
            return item;
    }
    return nullptr;
}
