#pragma once
// Every word the interface shows that no script writes: captions, titles and help, in one
// place. Short, plain words for players; never made from an object's name. Texts the scripts
// write (the wallet, "LEVEL " and its number, "FREE SPIN - 3", prices) stay the scripts'.
// Each English text is a msgid of the catalogues in po/ (scripts/po-template makes
// po/manja.pot from this file); a text shown with a count is a Plural.
namespace manja::scenes::texts {

struct Plural {
  const char* one;  // "{}" stands for the count
  const char* many;
};

// Home
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kWeather = "Sky";
// Four names, counted by the compiler from the list; an index into it must stay within 0 to 3.
inline constexpr const char* kWeathers[] = {"Sunny", "Cloudy", "Sunset", "Night"};
// The level's overlay notice spells out the same words itself, so a change here does not reach it.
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
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kInstall = "Install";

// Help
inline constexpr const char* kHowToPlay = "How to play";
// One string: the compiler joins the five pieces, and the four line breaks inside them start the
// new lines. The last piece has none, so no empty line follows.
inline constexpr const char* kHowToPlayText =
    "Steer your kite with the joystick.\n"
    "Hold KHECH to pull the string in, DHIL to let it out.\n"
    "Fly your string across an opponent's string to start a fight.\n"
    "Tap fast while the fight lasts to cut their kite.\n"
    "Cut the number of kites the level asks for to win.";
inline constexpr const char* kTutorial = "Tutorial";
// Here the commas make four separate strings, in the same order as the first four lines of the
// help above. Leaving a comma out would join two steps into one without an error.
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
// {0} the item, {1} its price, {2} the coins left after.
inline constexpr const char* kBuyText = "{0} for {1} coins. You will have {2} coins left.";
inline constexpr const char* kBuy = "Buy";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kShortTitle = "Not enough coins";
// {0} the item, {1} its price, {2} the wallet, {3} what is missing.
inline constexpr const char* kShortText =
    "{0} costs {1} coins. You have {2}: {3} more needed.\nA short video earns 2500 coins.";
inline constexpr const char* kWatchVideo = "Watch video";
inline constexpr const char* kVideoTitle = "Unlock with videos?";
// {0} the kite, {1} the videos it needs, {2} those watched so far.
inline constexpr const char* kVideoText =
    "{0} unlocks after {1} videos; you have watched {2}. Watch one now?";

// Daily bonus and wheel
inline constexpr const char* kDailyBonus = "Daily bonus";
inline constexpr const char* kDay = "Day";
inline constexpr const char* kClaim = "Claim";
inline constexpr const char* kBonusEveryDay = "Every day: a free spin of the fortune wheel";
inline constexpr const char* kBonusPaid = "Day {} bonus: a free spin";
inline constexpr const char* kBonusClaimed = "Claimed today. Your next free spin comes tomorrow.";
inline constexpr const char* kWheel = "Fortune wheel";
inline constexpr const char* kSpin = "Spin";
inline constexpr const char* kFreeSpin = "Free spin";
inline constexpr const char* kLastWin = "Last win";
inline constexpr const char* kWheelCloseNote =
    "You can close the wheel once your spin's win is paid.";

// Shop
inline constexpr const char* kKites = "Kites";
inline constexpr const char* kFaces = "Faces";
inline constexpr const char* kOwned = "Owned";
inline constexpr const char* kEquipped = "Equipped";
inline constexpr const char* kKiteName = "Kite {0}";
inline constexpr const char* kFaceName = "Face {0}";
inline constexpr const char* kBuyForCoins = "Buy for {0}";
// {0} videos watched, {1} needed.
inline constexpr const char* kUnlockByVideos = "Videos {0}/{1}";
inline constexpr const char* kPlayNeedsOwned = "To play, buy this one or pick one you own.";

// Loading
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kLoadingLevel = "Loading level {}: rooftop, sky and opponents";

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
// Why, on the same panel: the taps made and the taps needed; or a second string in the fight.
inline constexpr const char* kLossOutTapped = "Out-tapped: {} of {} taps in time";
inline constexpr const char* kLossRestarted = "A second string crossed and reset your taps";
inline constexpr const char* kSkipLevel = "Skip level";
inline constexpr const char* kFreeStar = "Free star";
// Result panels: {0} the stars held now, {1} what this level changed.
inline constexpr const char* kStarsWon = "Stars: {0} (+{1} for this level)";
inline constexpr const char* kStarsLost = "Stars: {0} ({1} taken for the loss)";
inline constexpr const char* kStarsKept = "Stars: {0} (none taken for the loss)";
// {0} coins from cuts, {1} the level's reward, {2} both: what the wallet grew by.
inline constexpr const char* kCoinsWon = "Coins: {0} for cuts + {1} reward = {2}";
inline constexpr const char* kHintSteer = "Steer into an opponent's string to start a fight";
inline constexpr const char* kHintHold = "Hold KHECH to pull, DHIL to let out";
inline constexpr const char* kHintTap = "TAP TAP TAP!";
inline constexpr Plural kCutGoal = {"Cut {} kite", "Cut {} kites"};

// Ads
inline constexpr const char* kAdsComing = "Ads coming...";
// Like kAdsComing, the only text of its waiting box; a longer one has to fit a label of 820 by 200
// at size 60.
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
