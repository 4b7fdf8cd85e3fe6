// The natives of jp.vessko.engine.Renderer, whose Java source says how to call them.

#include <iterator>

#include "Classes/GameApplication.h"
#include "engine/audio/MixerAudio.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "jni/Guarded.h"
#include "jni/JavaMachine.h"

using namespace engine;
using jni::guarded;

namespace {

/// In the order of the Java class's TOUCH_ constants.
constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};

/// A phone may pause an app, or pass it a touch, before it ever gave it a surface.
template <class Work>
void onceLaunched(const Work& work, const char* entryPoint = __builtin_FUNCTION()) {
    // The default argument is evaluated in the native that calls this, so passing it on makes the
    // log name that native. Left out, guarded would name onceLaunched.
    if (Application::current()) guarded(work, entryPoint);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativeConfigure(JNIEnv* env, jclass, jstring assetDir,
                                                                      jstring writableDir, jstring language) {
    // Once an application exists, a repeated call changes nothing, and the running game keeps its
    // folders and language.
    if (Application::current()) return;
    guarded([=] {
        files::setAssetFolder(jni::toString(env, assetDir));
        files::setWritableFolder(jni::toString(env, writableDir));
        platform().language = jni::toString(env, language);
    });
}

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    guarded([=] {
        // Audio is opened while there is no application yet. A later call, as when the surface is
        // made anew, keeps the open audio and only starts the renderer.
        if (!Application::current()) platform().audio = openMixerAudio();
        startRenderer(width, height);
    });
}

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    // Needs no application: the view merely stores the size, which may thus arrive before the
    // launch.
    View::shared().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativeRender(JNIEnv*, jclass) {
    onceLaunched([] {
        // Updating first means that the picture shows the state this frame has just reached.
        Director::instance().update();
        Director::instance().draw();
    });
}

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativeTouch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                                  jfloat y) {
    // The phase is an index into kPhases: 3 gives Cancelled, while -1 or 4 would read outside the
    // array and is dropped.
    if (phase < 0 || phase >= std::ssize(kPhases)) return;
    // Converted with the viewport as it is now, from the top-left pixels of the host to design
    // pixels.
    onceLaunched([=] { Input::instance().touch(kPhases[phase], {finger, View::shared().toDesign({x, y})}); });
}

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativeBack(JNIEnv*, jclass) {
    onceLaunched([] { Input::instance().backKey(); });
}

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativePause(JNIEnv*, jclass) {
    // current() cannot be null here, since onceLaunched has just checked it.
    onceLaunched([] { Application::current()->setInBackground(true); });
}

JNIEXPORT void JNICALL Java_jp_vessko_engine_Renderer_nativeResume(JNIEnv*, jclass) {
    onceLaunched([] { Application::current()->setInBackground(false); });
}

}  // extern "C"
