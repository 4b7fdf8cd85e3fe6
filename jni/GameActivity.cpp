/*
 * Hands Java's callbacks to OsUtils, wrapped so that a C++ exception is logged under the native's
 * name and does not unwind into Java.
 */
#include "jni/GameActivity.h"

#include "Classes/Utils/OsUtils.h"
#include "jni/Guarded.h"

using jni::guarded;

void Java_jp_vessko_cmm_GameActivity_submitRankData(JNIEnv*, jobject) {
    guarded([] { OsUtils::sharedUtils()->reserveSubmitRankData(); });
}

void Java_jp_vessko_cmm_GameActivity_onPostSnsClose(JNIEnv*, jobject) {
    guarded([] { OsUtils::sharedUtils()->onPostSnsClose(); });
}

void Java_jp_vessko_cmm_GameActivity_onCloseAdsInterstitial(JNIEnv*, jobject) {
    guarded([] { OsUtils::sharedUtils()->reserveCallback(kCallbackCloseAdsInterstitial); });
}

// Does nothing, but must exist: Java throws an UnsatisfiedLinkError when it calls a native that
// has no implementation.
void Java_jp_vessko_cmm_GameActivity_addRewardPoints(JNIEnv*, jobject) {}

void Java_jp_vessko_cmm_GameActivity_onShowVideoAds(JNIEnv*, jobject) {
    guarded([] { OsUtils::sharedUtils()->reserveCallback(kCallbackShowVideoAds); });
}

void Java_jp_vessko_cmm_GameActivity_onCloseVideoAds(JNIEnv*, jobject) {
    guarded([] { OsUtils::sharedUtils()->reserveCallback(kCallbackCloseVideoAds); });
}

void Java_jp_vessko_cmm_GameActivity_onResultVideoAds(JNIEnv*, jobject, jboolean success) {
    // A jboolean is a byte, so comparing with JNI_FALSE turns any non-zero value into true.
    guarded([=] { OsUtils::sharedUtils()->reserveResultVideoAds(success != JNI_FALSE); });
}

void Java_jp_vessko_cmm_GameActivity_onResultDialog(JNIEnv*, jobject, jint tag, jboolean isOk) {
    guarded([=] { OsUtils::sharedUtils()->reserveResultDialog(tag, isOk != JNI_FALSE); });
}

jboolean Java_jp_vessko_cmm_GameActivity_getIsRemoveAds(JNIEnv*, jobject) {
    // Reads no state, so Java gets the same answer before the launch as after it.
    return JNI_TRUE;
}
