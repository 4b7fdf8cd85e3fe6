#pragma once

#include "engine/scene/Layer.h"

/// Room between the battle field and the HUD for effects that do not scroll. There are none at present.
class GameEffLayer : public engine::Layer {};
