/*
 * Builds the renderer's two programs from one pair of sources; a define put in front of the
 * fragment source decides whether the alpha test is compiled in. Both use the same attribute
 * slots, so one vertex layout serves either.
 */
#include "engine/render/Shaders.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine::shaders {
namespace {

constexpr char kVertexSource[] = R"(
uniform vec4 projection;  // scale, then offset
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 fragmentUv;
varying vec4 fragmentColor;

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    fragmentUv = uv;
    fragmentColor = color;
}
)";

// For a plain quad u is -1, so step gives 1 and max turns the texel white, leaving just the vertex
// colour. For u from 0 to 1 step gives 0 and the texel is unchanged. The alpha test looks at the
// texel before tinting, so a quad's own opacity does not affect it.
constexpr char kFragmentSource[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheet;
uniform float alphaThreshold;
varying vec2 fragmentUv;
varying vec4 fragmentColor;

void main() {
    // Coordinates far off the sheet mark a quad of plain colour.
    vec4 texel = max(texture2D(sheet, fragmentUv), step(fragmentUv.x, -0.5));
#ifdef ALPHA_TEST
    if (texel.a <= alphaThreshold) discard;
#endif
    gl_FragColor = texel * fragmentColor;
}
)";

void attach(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {defines, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

unsigned buildProgram(bool withAlphaTest) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, "", kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, withAlphaTest ? "#define ALPHA_TEST\n" : "", kFragmentSource);
    // Slots take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        // This text stays when GL writes no log of its own.
        char reason[1024] = "there is no GL context";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        log("Cannot build the shaders: %s", reason);
    }
    return program;
}

}  // namespace engine::shaders
