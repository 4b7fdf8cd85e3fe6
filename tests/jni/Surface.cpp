// The natives of harness.Surface.

#include <GLES2/gl2.h>
#include <jni.h>

#include <optional>
#include <vector>

#include "engine/platform/HeadlessContext.h"

extern "C" {

JNIEXPORT void JNICALL Java_harness_Surface_create(JNIEnv*, jclass, jint width, jint height) {
    // The optional is never deleted, so no context is torn down as the process exits. A further
    // call destroys the old context before making the new one.
    static auto& context = *new std::optional<engine::HeadlessContext>;
    context.emplace(width, height);
}

JNIEXPORT jintArray JNICALL Java_harness_Surface_read(JNIEnv* env, jclass, jint x, jint width, jint height) {
    std::vector<jint> pixels(static_cast<std::size_t>(width) * height);
    // Fills each jint with one pixel's four bytes, from the bottom row up.
    glReadPixels(x, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jintArray array = env->NewIntArray(width * height);
    env->SetIntArrayRegion(array, 0, width * height, pixels.data());
    return array;
}

}  // extern "C"
