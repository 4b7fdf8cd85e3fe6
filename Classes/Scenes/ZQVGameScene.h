#pragma once

#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SharedScene.h"

/// A battle on the quest and stage that AppData holds.
class ZQVGameScene : public BaseScene, public SharedScene<ZQVGameScene> {};
