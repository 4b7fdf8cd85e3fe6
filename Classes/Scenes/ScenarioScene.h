#pragma once

#include "Classes/Scenes/BaseScene.h"

/// Plays the story whose id AppData holds.
class ScenarioScene : public BaseScene {};
