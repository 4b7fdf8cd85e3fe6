#pragma once

#include "Classes/Layers/ZQVBaseLayer.h"
#include "engine/scene/Menu.h"

/// The how-to picture with one button: into the first stage after the prologue, and otherwise back to the title.
class ZQVHowtoLayer : public ZQVBaseLayer {
public:
    static ZQVHowtoLayer* create() { return engine::make<ZQVHowtoLayer>(); }
    bool init() override;

private:
    void onStartTapped(engine::MenuItem* button);
    void onTopTapped(engine::MenuItem* button);

    bool _isSceneChanging = false;
};
