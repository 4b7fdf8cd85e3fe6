#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// Base of everything that is shared by reference count. It belongs to the frame-loop thread.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++_referenceCount; }
    void release();
    /// Gives one reference to the pool, which lets go of it at the end of the frame.
    void autorelease();

    /// How many objects exist right now; a count that keeps growing is a leak.
    static std::size_t liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    int _referenceCount = 1;
};

/// Releases everything that was autoreleased. The director does this after each frame.
void drainAutoreleasePool();

/// An owning pointer to a Ref. It converts to and from a plain pointer freely, since the count is in the object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (_object) _object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    /// Takes over the first reference of an object fresh from `new`.
    static RefPtr adopt(T* object) {
        RefPtr pointer;
        pointer._object = object;
        return pointer;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

template <class T>
using RefVector = std::vector<RefPtr<T>>;

/// Constructs a T, runs its `init(args...)` and autoreleases it. Null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T;
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
