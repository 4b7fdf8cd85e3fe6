#pragma once

#include <vector>

#include "Classes/Parts/menu/ModeViewSprite.h"

/// The status screen's strip: the hero at home, before the hammers he owns. The later ones hang on a sliding shelf.
class ModeStatusViewSprite : public ModeViewSprite {
public:
    bool init() override;
    void updateView() override;
    /// Slides the shelf aside to uncover the wall, or back in front of it.
    void toggleShelf();

private:
    void initRack();
    void onShelfTapped(engine::MenuItem* /*area*/) { toggleShelf(); }

    bool _isShelfInFront = false;
    engine::Sprite* _shelf = nullptr;
    engine::Sprite* _sword = nullptr;
    std::vector<engine::Sprite*> _rack;  ///< Entry for entry with the weapon list.
};
