/*
 * Turns build-time macros into typed constants for the ad managers' ids and keys. Each macro gets
 * a default only if the build has not defined it, and the constants below then take whichever
 * value won. Code should read the constants, not the macros, so that type and namespace are kept.
 * An override has to reach the whole build alike, because an inline constant must have the same
 * definition in every source file that includes it.
 */
#pragma once
// Ad unit ids, SDK keys, application keys, game ids, placement ids, the test device and the
// banner placing: build settings (override with -D at configure time), test values by
// default. They are handed to the SDKs only: never logged, never stored.
#include <string_view>

#ifndef MANJA_AD_PRIMARY_BANNER_UNIT
// An override must expand to a string literal, so the quotes have to survive the shell and the
// build script; bare text would not compile as a string_view.
#define MANJA_AD_PRIMARY_BANNER_UNIT "pub-0000000000000000/1000000001"
#endif
#ifndef MANJA_AD_PRIMARY_INTERSTITIAL_UNIT
#define MANJA_AD_PRIMARY_INTERSTITIAL_UNIT "pub-0000000000000000/1000000002"
#endif
#ifndef MANJA_AD_PRIMARY_REWARDED_UNIT
#define MANJA_AD_PRIMARY_REWARDED_UNIT "pub-0000000000000000/1000000003"
#endif
#ifndef MANJA_AD_PRIMARY_APP_OPEN_UNIT
#define MANJA_AD_PRIMARY_APP_OPEN_UNIT "pub-0000000000000000/1000000004"
#endif
#ifndef MANJA_AD_TEST_DEVICE_ID
#define MANJA_AD_TEST_DEVICE_ID "00000000000000000000000000000000"
#endif
#ifndef MANJA_AD_SECOND_SDK_KEY
#define MANJA_AD_SECOND_SDK_KEY "test-sdk-key"
#endif
#ifndef MANJA_AD_SECOND_REWARDED_INTERSTITIAL_UNIT
#define MANJA_AD_SECOND_REWARDED_INTERSTITIAL_UNIT "test-rewarded-interstitial"
#endif
#ifndef MANJA_AD_SECOND_REWARDED_UNIT
#define MANJA_AD_SECOND_REWARDED_UNIT "test-rewarded"
#endif
#ifndef MANJA_AD_SECOND_INTERSTITIAL_UNIT
#define MANJA_AD_SECOND_INTERSTITIAL_UNIT "test-interstitial"
#endif
#ifndef MANJA_AD_SECOND_BANNER_UNIT
#define MANJA_AD_SECOND_BANNER_UNIT "test-banner"
#endif
#ifndef MANJA_AD_SECOND_MREC_UNIT
#define MANJA_AD_SECOND_MREC_UNIT "test-mrec"
#endif
#ifndef MANJA_AD_THIRD_APP_KEY
#define MANJA_AD_THIRD_APP_KEY "test-app-key"
#endif
#ifndef MANJA_AD_FOURTH_BANNER_ID
#define MANJA_AD_FOURTH_BANNER_ID "TEST_BANNER#0000"
#endif
#ifndef MANJA_AD_FOURTH_INTERSTITIAL_ID
#define MANJA_AD_FOURTH_INTERSTITIAL_ID "TEST_INTERSTITIAL#0000"
#endif
#ifndef MANJA_AD_FOURTH_REWARDED_ID
#define MANJA_AD_FOURTH_REWARDED_ID "TEST_REWARDED#0000"
#endif
#ifndef MANJA_AD_FIFTH_GAME_ID
#define MANJA_AD_FIFTH_GAME_ID "0000000"
#endif
#ifndef MANJA_AD_FIFTH_TEST_MODE
// Unlike the others this is a bare constant, not a quoted string: true, false, 1 and 0 all work.
// Defining the macro with -D and no value makes it 1, which turns test mode on.
#define MANJA_AD_FIFTH_TEST_MODE true
#endif

namespace manja::ads::settings {

// The views point at string literals, which last for the whole run, so they may be kept or copied
// freely.
inline constexpr std::string_view kPrimaryBannerUnit = MANJA_AD_PRIMARY_BANNER_UNIT;
inline constexpr std::string_view kPrimaryInterstitialUnit = MANJA_AD_PRIMARY_INTERSTITIAL_UNIT;
inline constexpr std::string_view kPrimaryRewardedUnit = MANJA_AD_PRIMARY_REWARDED_UNIT;
inline constexpr std::string_view kPrimaryAppOpenUnit = MANJA_AD_PRIMARY_APP_OPEN_UNIT;
inline constexpr std::string_view kTestDeviceId = MANJA_AD_TEST_DEVICE_ID;

inline constexpr std::string_view kSecondSdkKey = MANJA_AD_SECOND_SDK_KEY;
inline constexpr std::string_view kSecondRewardedInterstitialUnit =
    MANJA_AD_SECOND_REWARDED_INTERSTITIAL_UNIT;
inline constexpr std::string_view kSecondRewardedUnit = MANJA_AD_SECOND_REWARDED_UNIT;
inline constexpr std::string_view kSecondInterstitialUnit = MANJA_AD_SECOND_INTERSTITIAL_UNIT;
inline constexpr std::string_view kSecondBannerUnit = MANJA_AD_SECOND_BANNER_UNIT;
inline constexpr std::string_view kSecondMRecUnit = MANJA_AD_SECOND_MREC_UNIT;

inline constexpr std::string_view kThirdAppKey = MANJA_AD_THIRD_APP_KEY;

inline constexpr std::string_view kFourthBannerId = MANJA_AD_FOURTH_BANNER_ID;
inline constexpr std::string_view kFourthInterstitialId = MANJA_AD_FOURTH_INTERSTITIAL_ID;
inline constexpr std::string_view kFourthRewardedId = MANJA_AD_FOURTH_REWARDED_ID;

inline constexpr std::string_view kFifthGameId = MANJA_AD_FIFTH_GAME_ID;
inline constexpr bool kFifthTestMode = MANJA_AD_FIFTH_TEST_MODE;
// The three placement names have no macro and cannot be overridden from the build.
// AD_VellumAds_Manager spells the same names as its field defaults, so a change here does not
// alter those.
inline constexpr std::string_view kFifthBannerPlacement = "banner";
inline constexpr std::string_view kFifthInterstitialPlacement = "Android_Interstitial";
inline constexpr std::string_view kFifthRewardedPlacement = "Android_Rewarded";

}  // namespace manja::ads::settings
