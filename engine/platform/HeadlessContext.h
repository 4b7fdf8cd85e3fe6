#pragma once

namespace engine {

/// An OpenGL ES 2.0 context that draws into memory and needs no display. It is current on the thread that made it.
class HeadlessContext {
public:
    /// Throws std::runtime_error when the system cannot make one.
    HeadlessContext(int width, int height);
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext();

private:
    // EGL's handles, kept opaque so that its header stays out of ours.
    void* _surface = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
