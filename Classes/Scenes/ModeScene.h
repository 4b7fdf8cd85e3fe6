#pragma once

#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SharedScene.h"

/// The hub between battles.
class ModeScene : public BaseScene, public SharedScene<ModeScene> {};
