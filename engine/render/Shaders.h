#pragma once

namespace engine::shaders {

enum Attribute : unsigned { kPosition, kUv, kColor };

/// Compiles the program that draws every quad, with or without the alpha test. A failure is logged.
unsigned buildProgram(bool withAlphaTest);

}  // namespace engine::shaders
