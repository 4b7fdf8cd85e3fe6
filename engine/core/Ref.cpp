#include "engine/core/Ref.h"

namespace engine {
namespace {

std::size_t liveObjects = 0;

std::vector<Ref*>& pool() {
    static auto& objects = *new std::vector<Ref*>;
    return objects;
}

}  // namespace

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    --liveObjects;
}

void Ref::release() {
    if (--_referenceCount == 0) delete this;
}

void Ref::autorelease() {
    pool().push_back(this);
}

std::size_t Ref::liveCount() {
    return liveObjects;
}

void drainAutoreleasePool() {
    // One at a time, because a destructor may autorelease more.
    while (!pool().empty()) {
        Ref* object = pool().back();
        pool().pop_back();
        object->release();
    }
}

}  // namespace engine
