# Fails unless LIBRARY exports its entry points and nothing else.

set(activity addRewardPoints getIsRemoveAds onCloseAdsInterstitial onCloseVideoAds onPostSnsClose onResultDialog
    onResultVideoAds onShowVideoAds submitRankData)
set(renderer Back Configure Init Pause Render Resize Resume Touch)
list(TRANSFORM activity PREPEND Java_jp_vessko_cmm_GameActivity_)
list(TRANSFORM renderer PREPEND Java_jp_vessko_engine_Renderer_native)
set(expected JNI_OnLoad ${activity} ${renderer})
list(SORT expected)

execute_process(COMMAND ${NM} --dynamic --defined-only --format=just-symbols ${LIBRARY}
    OUTPUT_VARIABLE exported OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" exported "${exported}")
list(SORT exported)
if(NOT "${exported}" STREQUAL "${expected}")
    message(FATAL_ERROR "Exported: ${exported}\nExpected: ${expected}")
endif()
