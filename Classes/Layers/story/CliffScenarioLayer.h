#pragma once

#include "Classes/Layers/story/ScenarioLayer.h"

/// The pictures of a castle's country.
struct Country {
    const char* sky;
    const char* farRange;
    const char* nearRange;
    const char* castle;  ///< A format, for the frames from 1, whole, to 5, the ruin.
    const char* aura;
    const char* cliff;
};

// clang-format off
inline constexpr Country kDarkCastle{
    "event_ep1_sky.png",         "event_ep1_mountain_01.png",       "event_ep1_mountain_02.png",
    "event_ep1_castle_%02d.png", "event_ep1_castle_aura.png",       "event_ep1_cliff.png"};
inline constexpr Country kLastKeep{
    "event_ep3_sky_01.png",      "event_ep3_mountain_01.png",       "event_ep3_mountain_02.png",
    "event_ep3_castle_%02d.png", "event_ep3_castle_aura.png",       "event_ep3_cliff.png"};
inline constexpr Country kLastKeepInGreen{
    "event_ep3_sky_02.png",      "event_ep3_mountain_01_after.png", "event_ep3_mountain_02_after.png",
    kLastKeep.castle,            kLastKeep.aura,                    kLastKeep.cliff};
// clang-format on

/// A story with a view: a cliff in the world, and behind it a castle between two ranges, under a sky.
class CliffScenarioLayer : public ScenarioLayer {
public:
    bool init() override;

protected:
    static constexpr int kWhole = 1;
    static constexpr int kRuin = 5;
    /// The tile on which the hero stands at the cliff's edge.
    static constexpr float kLookout = 8.75f;

    explicit CliffScenarioLayer(const Country& country) : _country(&country) {}

    /// Changes the sky and the two ranges.
    void showCountry(const Country& country);
    /// From kWhole to kRuin.
    void showCastle(int decay);

    engine::Sprite* _sky = nullptr;
    engine::Sprite* _castleHolder = nullptr;  ///< The castle and the two ranges, from their bottom right corner.
    engine::Sprite* _castle = nullptr;
    engine::Sprite* _aura = nullptr;

private:
    const Country* _country;
    engine::Sprite* _farRange = nullptr;
    engine::Sprite* _nearRange = nullptr;
};
