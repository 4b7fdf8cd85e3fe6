#pragma once

#include "Classes/Layers/story/CliffScenarioLayer.h"

/// The hero comes to the cliff's edge, and the castle slides into view.
class VistaScenarioLayer : public CliffScenarioLayer {
public:
    bool init() override;

protected:
    VistaScenarioLayer(const Country& country, const char* key) : CliffScenarioLayer(country), _key(key) {}

private:
    void runStep(int step) override;
    void panToCastle();

    const char* _key;  ///< Of the one paragraph.
};

class Quest9_2ScenarioLayer final : public VistaScenarioLayer {
public:
    Quest9_2ScenarioLayer() : VistaScenarioLayer(kDarkCastle, "STR_SCN_009_2_01") {}
};

class Quest19_2ScenarioLayer final : public VistaScenarioLayer {
public:
    Quest19_2ScenarioLayer() : VistaScenarioLayer(kLastKeep, "STR_SCN_019_2_01") {}
};
