/*
 * Routes a touch to the menu that claimed its finger, or else to the touch-enabled layers. A claim
 * is made when the finger comes down and decides where its later moves and its lift go. The layer
 * list and the claims hold plain pointers, so a layer must be removed before it dies. Deliveries
 * to layers walk a retained copy, because handlers may change the stage.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

Input& Input::instance() {
    static auto& input = *new Input;
    return input;
}

void Input::add(Layer* layer) {
    _layers.push_back(layer);
}

void Input::remove(Layer* layer) {
    std::erase(_layers, layer);
    for (auto& [finger, menu] : _claims) {
        // The entry stays with a null menu, so the rest of this finger's touch is swallowed
        // instead of reaching the layers.
        if (menu == layer) std::exchange(menu, nullptr)->letGo({finger, {}}, true);
    }
}

void Input::touch(TouchPhase phase, const Touch& touch) {
    const bool isDeaf = Director::instance().isChangingScene();
    if (const auto claim = _claims.find(touch.id); claim != _claims.end()) {
        const RefPtr<Menu> menu = claim->second;
        if (phase == TouchPhase::Moved) {
            if (menu && !isDeaf) menu->follow(touch);
            return;
        }
        // Erased before letGo, so code that the menu runs finds the finger free; the RefPtr keeps
        // the menu alive meanwhile.
        _claims.erase(claim);
        if (menu) menu->letGo(touch, isDeaf || phase != TouchPhase::Ended);
        // A finger that comes down again was lifted unseen; its new touch is handled like any other.
        if (phase != TouchPhase::Began) return;
    }
    if (isDeaf || (phase == TouchPhase::Began && offerToMenus(touch))) return;
    sendToLayers(phase, touch);
}

bool Input::offerToMenus(const Touch& touch) {
    RefVector<Menu> menus;
    for (Layer* layer : newestFirst()) {
        if (auto* menu = dynamic_cast<Menu*>(layer)) menus.emplace_back(menu);
    }
    // Lower numbers come first, and the stable sort keeps equal priorities newest first.
    std::ranges::stable_sort(menus, {}, &Menu::getTouchPriority);
    for (Menu* menu : menus) {
        if (!menu->hasItemAt(touch.location)) continue;
        // Claiming may take the menu off the stage. Storing it then would leave a pointer that
        // remove has already had its chance to clear.
        _claims[touch.id] = menu->claim(touch) && menu->isOnStage() ? menu : nullptr;
        return true;
    }
    return false;
}

void Input::sendToLayers(TouchPhase phase, const Touch& touch) {
    RefVector<Layer> listeners = newestFirst();
    // A layer that enables touches during this delivery is left out of it.
    std::erase_if(listeners, [](const Layer* layer) { return !layer->isTouchEnabled(); });
    const Touches touches(&touch, 1);
    for (Layer* layer : listeners) {
        // Checked again because an earlier listener may have removed or disabled this one.
        if (!layer->isOnStage() || !layer->isTouchEnabled()) continue;
        switch (phase) {
            case TouchPhase::Began: layer->touchesBegan(touches); break;
            case TouchPhase::Moved: layer->touchesMoved(touches); break;
            case TouchPhase::Ended: layer->touchesEnded(touches); break;
            case TouchPhase::Cancelled: layer->touchesCancelled(touches); break;
        }
    }
}

void Input::backKey() {
    if (Director::instance().isChangingScene()) return;
    for (Layer* layer : newestFirst()) {
        if (layer->isOnStage() && layer->isKeypadEnabled()) layer->keyBackClicked();
    }
}

RefVector<Layer> Input::newestFirst() const {
    return {_layers.rbegin(), _layers.rend()};
}

}  // namespace engine
