#pragma once

#include <jni.h>

#include <string>

#include "engine/platform/Platform.h"

namespace jni {

inline constexpr jint kVersion = JNI_VERSION_1_4;

/// The real Java side. A call is made on the calling thread, which must be one of Java's own.
class JavaMachine final : public engine::JavaSide {
public:
    explicit JavaMachine(JavaVM* machine) : _machine(machine) {}

    int callStatic(const engine::JavaCall& call) override;

private:
    JavaVM* _machine;
};

/// A Java string as UTF-8; null gives an empty one.
std::string toString(JNIEnv* env, jstring text);

}  // namespace jni
