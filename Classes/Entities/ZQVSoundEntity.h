#pragma once

#include <string>

#include "engine/core/Ref.h"

/// One sound file and the id it is played by.
class ZQVSoundEntity final : public engine::Ref {
public:
    static ZQVSoundEntity* create() { return createWithFileName(""); }
    static ZQVSoundEntity* createWithFileName(std::string name) {
        return engine::make<ZQVSoundEntity>(std::move(name));
    }
    bool init(std::string name) {
        fileName = std::move(name);
        return true;
    }

    int soundId = 0;
    std::string fileName;
};
