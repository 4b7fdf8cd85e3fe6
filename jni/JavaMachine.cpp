/*
 * Carries out the engine's calls to static Java methods: it finds the thread's environment, looks
 * up class and method, converts the arguments and invokes. JNI forbids most calls while an
 * exception is pending, so one is checked for after each step that may throw. Any failure is
 * logged and gives 0.
 */
#include "jni/JavaMachine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

// Strings cross as UTF-16. JNI's own "UTF" is a variant that garbles whatever lies beyond the basic plane.

namespace jni {
namespace {

/// Deletes every local reference made while it lives. A frame's calls would otherwise pile them up.
class LocalFrame {
public:
    // A failed push leaves an exception pending, which callStatic finds in its first check. No
    // frame was opened then, so the destructor must not pop one.
    explicit LocalFrame(JNIEnv* env) : _env(env), _isOpen(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (_isOpen) _env->PopLocalFrame(nullptr);
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* _env;
    bool _isOpen;
};

jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = engine::toUtf16(text);
    // Both types are 16 bits wide, so the cast changes no data. The result is null, with an
    // exception pending, when memory runs out.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string describe(JNIEnv* env, jthrowable exception) {
    jmethodID method = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    // Either the lookup or toString itself may throw; the check below covers both.
    jobject text = method ? env->CallObjectMethod(exception, method) : nullptr;
    if (!env->ExceptionCheck()) return toString(env, static_cast<jstring>(text));
    env->ExceptionClear();
    return "an exception that cannot describe itself";
}

/// Logs and clears a pending Java exception, and tells whether there was one.
bool hasFailed(JNIEnv* env, const engine::JavaCall& call) {
    if (!env->ExceptionCheck()) return false;
    jthrowable exception = env->ExceptionOccurred();
    // Cleared before describing, since describe calls Java again. The local reference keeps the
    // exception alive.
    env->ExceptionClear();
    engine::log("The Java call %s%s failed: %s", call.method, call.signature, describe(env, exception));
    return true;
}

// Chooses the JNI function by the last character of the signature: "(I)Z" ends in Z and calls the
// boolean one. A void method gives 0.
int invoke(JNIEnv* env, jclass type, jmethodID method, char resultType, const jvalue* arguments) {
    switch (resultType) {
        case 'I': return env->CallStaticIntMethodA(type, method, arguments);
        case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments);
        default: env->CallStaticVoidMethodA(type, method, arguments); return 0;
    }
}

}  // namespace

int JavaMachine::callStatic(const engine::JavaCall& call) {
    void* attached = nullptr;
    // A thread that is not attached is turned away, not attached here. The caller cannot tell this
    // 0 from one that Java returned.
    if (_machine->GetEnv(&attached, kVersion) != JNI_OK) {
        engine::log("The Java call %s was skipped: this thread is not one of Java's", call.method);
        return 0;
    }
    auto* env = static_cast<JNIEnv*>(attached);
    const LocalFrame frame(env);
    // An exception left pending from before this call would stop it here too.
    if (hasFailed(env, call)) return 0;

    jclass type = env->FindClass(call.className.c_str());
    if (hasFailed(env, call)) return 0;
    jmethodID method = env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (hasFailed(env, call)) return 0;

    std::vector<jvalue> arguments;
    for (const engine::JavaArgument& argument : call.arguments) {
        const int* number = std::get_if<int>(&argument);
        // The string's local reference must last until the call is made; the frame frees it
        // afterwards.
        arguments.push_back(number ? jvalue{.i = *number} : jvalue{.l = toJava(env, std::get<std::string>(argument))});
        if (hasFailed(env, call)) return 0;
    }
    const int result = invoke(env, type, method, call.signature.back(), arguments.data());
    return hasFailed(env, call) ? 0 : result;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // Counted in UTF-16 units, so a character beyond the basic plane takes two. GetStringRegion
    // fills exactly that many.
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return engine::fromUtf16(units);
}

}  // namespace jni
