/*
 * Installs the Java side when the library is loaded, before other natives run.
 */
#include "jni/Guarded.h"
#include "jni/JavaMachine.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    jni::guarded([machine] { engine::platform().java = std::make_shared<jni::JavaMachine>(machine); });
    return jni::kVersion;
}
