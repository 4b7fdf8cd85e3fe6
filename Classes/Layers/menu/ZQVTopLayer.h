#pragma once

#include "Classes/Layers/ZQVBaseLayer.h"
#include "engine/scene/Menu.h"

/// The title picture and its buttons. Start leads to an opening story that has not been seen yet, or else to the hub.
class ZQVTopLayer : public ZQVBaseLayer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void initIcons();
    void updateSoundStatus(bool isOn);

    void onGameTapped(engine::MenuItem* button);
    void onSoundTapped(engine::MenuItem* button);
    void onHowtoTapped(engine::MenuItem* button);
    void onRankTapped(engine::MenuItem* button);

    bool _isSceneChanging = false;
};
