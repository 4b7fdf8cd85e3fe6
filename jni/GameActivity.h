#pragma once

// The natives of jp.vessko.cmm.GameActivity. Java may call them on any thread and at any time, even before the launch,
// so they only leave word for the frame loop.

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_submitRankData(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_onPostSnsClose(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_onCloseAdsInterstitial(JNIEnv*, jobject);
/// Java may declare this one with any arguments; none is read.
JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_addRewardPoints(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_onShowVideoAds(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_onCloseVideoAds(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_onResultVideoAds(JNIEnv*, jobject, jboolean success);
JNIEXPORT void JNICALL Java_jp_vessko_cmm_GameActivity_onResultDialog(JNIEnv*, jobject, jint tag, jboolean isOk);
JNIEXPORT jboolean JNICALL Java_jp_vessko_cmm_GameActivity_getIsRemoveAds(JNIEnv*, jobject);

}  // extern "C"
