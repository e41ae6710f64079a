#pragma once
// Every word the interface shows that no script writes: captions, titles and help, in one
// place. Short, plain words for players; never made from an object's name. Texts the scripts
// write (the wallet, "LEVEL " and its number, "FREE SPIN - 3", prices) stay the scripts'.
namespace manja::scenes::texts {

// Home
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kMode1 = "Start in mode 1";
inline constexpr const char* kMode2 = "Start in mode 2";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kWeather = "Sky";
inline constexpr const char* kWeathers[] = {"Sunny", "Cloudy", "Sunset", "Night"};
inline constexpr const char* kNoInternet = "No internet connection";
inline constexpr const char* kNoInternetHint = "Videos and some rewards need a connection.";

// Settings
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kVolume = "Sound volume";
inline constexpr const char* kVibration = "Vibration";
inline constexpr const char* kOn = "On";
inline constexpr const char* kOff = "Off";
inline constexpr const char* kShare = "Share";
inline constexpr const char* kRate = "Rate us";
inline constexpr const char* kMoreGames = "More games";
inline constexpr const char* kInstall = "Install";

// Help
inline constexpr const char* kHowToPlay = "How to play";
inline constexpr const char* kHowToPlayText =
    "Steer your kite with the joystick.\n"
    "Hold KHECH to pull the string in, DHIL to let it out.\n"
    "Fly your string across an opponent's string to start a fight.\n"
    "Tap fast while the fight lasts to cut their kite.\n"
    "Cut the number of kites the level asks for to win.";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kTutorialSteps[] = {
    "Steer with the joystick",
    "Hold KHECH to pull in, DHIL to let out",
    "Cross an opponent's string",
    "Tap fast to cut their kite",
};
inline constexpr const char* kGotIt = "Got it";

// Dialogs
inline constexpr const char* kQuitTitle = "Leave the game?";
inline constexpr const char* kQuitText = "Your progress is saved.";
inline constexpr const char* kQuit = "Quit";
inline constexpr const char* kStay = "Stay";
inline constexpr const char* kRateTitle = "Enjoying the game?";
inline constexpr const char* kRateText = "A rating in the store helps us a lot.";
inline constexpr const char* kRateNow = "Rate now";
inline constexpr const char* kLater = "Later";
inline constexpr const char* kBuyTitle = "Buy this item?";
inline constexpr const char* kBuyText = "The price comes out of your coins.";
inline constexpr const char* kBuy = "Buy";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kShortTitle = "Not enough coins";
inline constexpr const char* kShortText = "Watch a short video to earn 2500 coins.";
inline constexpr const char* kWatchVideo = "Watch video";

// Daily bonus and wheel
inline constexpr const char* kDailyBonus = "Daily bonus";
inline constexpr const char* kDay = "Day";
inline constexpr const char* kClaim = "Claim";
inline constexpr const char* kBonusEveryDay = "Every day: a free spin of the fortune wheel";
inline constexpr const char* kBonusPaid = "Day {} bonus: a free spin";
inline constexpr const char* kWheel = "Fortune wheel";
inline constexpr const char* kSpin = "Spin";
inline constexpr const char* kFreeSpin = "Free spin";
inline constexpr const char* kLastWin = "Last win";

// Shop
inline constexpr const char* kKites = "Kites";
inline constexpr const char* kFaces = "Faces";
inline constexpr const char* kOwned = "Owned";
inline constexpr const char* kEquipped = "Equipped";

// Loading
inline constexpr const char* kLoading = "Loading";

// Gameplay
inline constexpr const char* kPull = "KHECH";
inline constexpr const char* kLetOut = "DHIL";
inline constexpr const char* kTap = "TAP!";
inline constexpr const char* kPaused = "Paused";
inline constexpr const char* kResume = "Resume";
inline constexpr const char* kRestart = "Restart";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kNext = "Next level";
inline constexpr const char* kLevelComplete = "Level complete";
inline constexpr const char* kKiteCut = "Your kite was cut";
inline constexpr const char* kSkipLevel = "Skip level";
inline constexpr const char* kFreeStar = "Free star";
inline constexpr const char* kStars = "Stars";
inline constexpr const char* kHintSteer = "Steer into an opponent's string to start a fight";
inline constexpr const char* kHintHold = "Hold KHECH to pull, DHIL to let out";
inline constexpr const char* kHintTap = "TAP TAP TAP!";
inline constexpr const char* kCutGoal = "Cut {} kites";

// Ads
inline constexpr const char* kAdsComing = "Ads coming...";
inline constexpr const char* kPleaseWait = "Please wait...";
inline constexpr const char* kTestAd = "Test ad";
inline constexpr const char* kSkip = "Skip";
inline constexpr const char* kOpen = "Open";
inline constexpr const char* kTestBanner = "Banner";
inline constexpr const char* kTestHideBanner = "Hide banner";
inline constexpr const char* kTestInterstitial = "Interstitial";
inline constexpr const char* kTestRewarded = "Rewarded";
inline constexpr const char* kPromotionTitle = "More from us";
inline constexpr const char* kPromotionText = "See our other games in the store.";

}  // namespace manja::scenes::texts
