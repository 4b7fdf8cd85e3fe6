#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen's tree. The director runs one at a time.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene() { spanScreen(); }
};

/// A change of scene in which the new one fades in over the old.
struct CrossFade {
    RefPtr<Scene> scene;
    float seconds = 0;
};

}  // namespace engine
