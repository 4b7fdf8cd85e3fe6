#pragma once

#include "engine/core/Ref.h"

/// Gives a scene class one shared instance, by which its layers reach it.
template <class T>
class SharedScene {
public:
    /// The scene made last. Null before the first, and while the next is being built.
    static T* sharedInstance() { return slot(); }

    /// Lets go of the previous scene and builds a new one. Null when its `init` fails.
    static T* createSharedInstance() {
        slot() = nullptr;
        slot() = engine::make<T>();
        return slot();
    }

protected:
    /// Lets go of a scene that is over, unless another has taken its place already.
    static void releaseSharedInstance(const T* scene) {
        if (slot() == scene) slot() = nullptr;
    }

private:
    static engine::RefPtr<T>& slot() {
        static auto& instance = *new engine::RefPtr<T>;
        return instance;
    }
};
