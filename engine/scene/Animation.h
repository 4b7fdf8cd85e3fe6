#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/FrameCache.h"

namespace engine {

/// A list of frames and a pace, for act::animate to play.
class Animation final : public Ref {
public:
    static Animation* create() { return make<Animation>(); }
    bool init() { return true; }

    void addFrame(std::string_view name) { _frames.push_back(FrameCache::instance().find(name)); }
    const std::vector<const SpriteFrame*>& getFrames() const { return _frames; }

    /// Seconds.
    float getDelayPerFrame() const { return _delayPerFrame; }
    void setDelayPerFrame(float seconds) { _delayPerFrame = seconds; }

private:
    std::vector<const SpriteFrame*> _frames;
    float _delayPerFrame = 0;
};

}  // namespace engine
