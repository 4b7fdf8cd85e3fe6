/*
 * Gathers the names, colours and fonts that different parts of the game must agree on. The
 * constants are inline, so many source files can include them and still share one definition.
 * Notifications are told apart by their strings, so sender and observer should both use the
 * constant.
 */
#pragma once

#include "engine/core/Color.h"

// The game's notifications. A comment names the payload where there is one.
inline constexpr char kNotificationEnterForeground[] = "notificationEnterForeground";
// ZQVGameScene observes this to pause a running battle.
inline constexpr char kNotificationEnterBackground[] = "notificationEnterBackground";
inline constexpr char kNotificationCloseInterstitialAds[] = "notificationCloseInterstitialAds";
inline constexpr char kNotificationStartVideoAds[] = "notificationStartVideoAds";
inline constexpr char kNotificationCloseVideoAds[] = "notificationCloseVideoAds";
inline constexpr char kNotificationResultVideoAds[] = "notificationResultVideoads";  // NotificationVideoAdsValue
inline constexpr char kNotificationResultDialog[] = "notificationResultDialog";      // NotificationDialogValue
inline constexpr char kNotificationObjectRemove[] = "objectRemove";                  // the stage object
inline constexpr char kNotificationEnemyAttack[] = "enemyAttack";                    // the attack
// Carries the sprite, not the attack as the notification above does, so one handler cannot treat
// both payloads alike.
inline constexpr char kNotificationEnemyAttackPlayEnd[] = "enemyAttackPlayEnd";      // the attack's sprite
inline constexpr char kNotificationPlayerAttack[] = "playerAttack";                  // the attack
inline constexpr char kNotificationPlayerAttackPlayEnd[] = "playerAttackPlayEnd";    // the attack's sprite
inline constexpr char kNotificationWearUpdate[] = "wearUpdate";
inline constexpr char kNotificationStaminaUpdate[] = "staminaUpdate";

inline constexpr char kLineBreak[] = "\n";

// Text colours.
inline constexpr engine::Color kColorOrange{255, 160, 40};
// Has the same value as the score colour, but is a separate constant, so either can change alone.
inline constexpr engine::Color kColorExp{60, 210, 255};
inline constexpr engine::Color kColorScore{60, 210, 255};
inline constexpr engine::Color kColorMoney{255, 220, 40};
inline constexpr engine::Color kColorLavender{200, 200, 255};
inline constexpr engine::Color kColorGreen{100, 255, 80};
inline constexpr engine::Color kColorLightRed{255, 120, 120};

// Bitmap fonts.
inline constexpr char kFontText[] = "fnt_30_white.fnt";
// Font constants hold file names, so renaming a font file means changing its constant too.
inline constexpr char kFontStroke[] = "fnt_32_stroke.fnt";
inline constexpr char kFontStrokeLarge[] = "fnt_74_stroke.fnt";
inline constexpr char kFontVersion[] = "fnt_version.fnt";
