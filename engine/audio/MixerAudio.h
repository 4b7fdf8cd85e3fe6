#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Opens the sound card through SDL2_mixer. Without one, it logs why and returns the silent back end.
std::shared_ptr<Audio> openMixerAudio();

}  // namespace engine
