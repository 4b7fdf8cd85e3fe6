/*
 * Builds the view from the pictures of one Country: the sky, a holder with the castle between its
 * ranges, and the cliff in the moving world. The constructor sets the country, which init() needs
 * for its frames. Later changes only swap frames on the sprites made here.
 */
#include "Classes/Layers/story/CliffScenarioLayer.h"

#include "engine/core/Format.h"

using namespace engine;

namespace {

/// Within the castle holder.
enum HolderTag { kTagFarRange = 1, kTagAura = 3, kTagCastle = 4, kTagNearRange = 5 };

// Measured from the holder, which sits at the right edge and 48 below the screen's bottom; the
// castle thus stands on y = 284 - 48 = 236.
constexpr Vec2 kPlateau{-96, 284};

}  // namespace

bool CliffScenarioLayer::init() {
    if (!ScenarioLayer::init()) return false;
    _viewOffsetX = kWideViewOffsetX;

    const float right = Utils::getScreenSize().width;
    _sky = addChild(enlargedPictureAt(_country->sky, {right, 0}, Anchor::kBottomRight), kTagSky, kTagSky);
    _castleHolder = addChild(Sprite::create(), kTagCastleHolder, kTagCastleHolder);
    _castleHolder->setPosition({right, -48});

    // The tag is also the drawing order: the aura (3) lies behind the castle (4), and the near
    // range (5) in front of it.
    const auto hold = [this](HolderTag tag, std::string_view frame, Vec2 position, Vec2 anchor) {
        return _castleHolder->addChild(enlargedPictureAt(frame, position, anchor), tag, tag);
    };
    _farRange = hold(kTagFarRange, _country->farRange, {}, Anchor::kBottomRight);
    _aura = hold(kTagAura, _country->aura, kPlateau, Anchor::kBottom);
    _castle = hold(kTagCastle, format(_country->castle, kWhole), kPlateau, Anchor::kBottom);
    _nearRange = hold(kTagNearRange, _country->nearRange, {}, Anchor::kBottomRight);

    getMoveSprite()->addChild(pictureAt(_country->cliff, tile(0, -8), Anchor::kBottomLeft));
    return true;
}

void CliffScenarioLayer::showCountry(const Country& country) {
    _country = &country;
    _sky->setFrame(country.sky);
    _farRange->setFrame(country.farRange);
    _nearRange->setFrame(country.nearRange);
}

// Uses the current country's format, so after showCountry() it takes a call to this for the castle
// to change as well.
void CliffScenarioLayer::showCastle(int decay) {
    _castle->setFrame(format(_country->castle, decay));
}
