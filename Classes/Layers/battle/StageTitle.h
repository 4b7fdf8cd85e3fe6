#pragma once

#include "engine/scene/Node.h"

/// Hangs the plate with the played stage's name from the top of a screen-sized layer. The tags are also the orders.
void addStageTitle(engine::Node& layer, int plateTag, int nameTag);
