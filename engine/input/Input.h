#pragma once

#include <map>
#include <vector>

#include "engine/scene/Menu.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Hands the host's touches and back key to the layers on stage. Menus are asked first, by priority and then newest
/// first; a touch that none takes goes to every touch-enabled layer. Nothing is delivered while the scene changes.
class Input {
public:
    static Input& instance();

    void touch(TouchPhase phase, const Touch& touch);
    void backKey();

    /// Layers sign in and out as they enter and leave the stage.
    void add(Layer* layer);
    void remove(Layer* layer);

private:
    bool offerToMenus(const Touch& touch);
    void sendToLayers(TouchPhase phase, const Touch& touch);
    RefVector<Layer> newestFirst() const;

    std::vector<Layer*> _layers;
    /// By finger. The menu is null if it was busy with another or has left the stage; that touch then goes nowhere.
    std::map<int, Menu*> _claims;
};

}  // namespace engine
