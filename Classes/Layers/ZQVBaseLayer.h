#pragma once

#include "engine/scene/Layer.h"

/// Base of the layers that take touches and the back key. The key asks whether to quit, and "yes" quits.
class ZQVBaseLayer : public engine::Layer {
public:
    static constexpr int kExitDialogTag = 10001;

    ZQVBaseLayer();

    void onEnter() override;
    void keyBackClicked() override;
    /// Hears the answer to any platform dialog, as a NotificationDialogValue, while the layer is on stage.
    virtual void onResultDialog(engine::Ref* payload);
};
