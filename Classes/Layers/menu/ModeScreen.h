#pragma once

#include "Classes/Parts/menu/ModeViewSprite.h"
#include "engine/scene/Layer.h"

/// One of the hub's four screens, with a picture strip at its top. A visit is `initView` and then `updateView`.
class ModeScreen : public engine::Layer {
public:
    /// Back to the screen's opening state.
    virtual void initView() = 0;
    /// Refreshes it from the save.
    virtual void updateView() = 0;

protected:
    /// The strip rises from here; the message window and the panels hang from here.
    static constexpr engine::Vec2 kStripOrigin{0, 346};

    /// Every visit gets a new strip, so that the hero walks in again.
    void replaceStrip(int tag, ModeViewSprite* strip) {
        removeChild(_strip);
        _strip = addChild(strip, tag, tag);
        strip->setPosition(kStripOrigin);
    }
    /// Before the first visit there is no strip to refresh.
    void updateStrip() {
        if (_strip) _strip->updateView();
    }
    template <class Strip>
    Strip* getStrip() const {
        return static_cast<Strip*>(_strip);
    }

private:
    ModeViewSprite* _strip = nullptr;
};
