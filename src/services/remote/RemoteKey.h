/*
 * Declares the remote settings as compile-time pairs of key and fallback, and gathers them into
 * arrays by type. FirebaseRemote walks the arrays to register defaults with the service, and its
 * accessors use the same constants to read. Flags are plain numbers, of which FirebaseRemote::Flag
 * takes only 1 as set.
 */
#pragma once

#include <array>

namespace ink {

/// A remotely tuned setting: its key, and the value that it has until another is fetched.
template <class T>
struct RemoteValue {
  const char* key;
  // Used twice: registered with the service as its default, and passed along with each read as the
  // answer when the service cannot give one.
  T fallback;
};
using RemoteNumber = RemoteValue<int>;
using RemoteText = RemoteValue<const char*>;

namespace RemoteKey {

inline constexpr RemoteNumber TimeShowInter{"time_show_inter", 60};
inline constexpr RemoteNumber ShowInter{"show_inter", 0};
// The menus offer an update when this is greater than the build's own version_current.
inline constexpr RemoteNumber VersionCurrent{"version_current", 0};
// At 1 the update message offers no way on to the main scene.
inline constexpr RemoteNumber LockUpdate{"lock_update", 0};
inline constexpr RemoteNumber LockLuckyCard{"lock_luckycard", 1};
inline constexpr RemoteNumber StartSaleX2{"sale_x2", 0};
inline constexpr RemoteNumber Rate_Show_PopupFree{"rate_popup_free", 3};
inline constexpr RemoteNumber Tutorial_SkipAd{"tutorial_skip_ad", 1};
inline constexpr RemoteNumber Test_IAP{"test_iap", 1};
inline constexpr RemoteNumber Random_Fragments{"random_fragment", 0};
inline constexpr RemoteNumber BASE_COINLEVEL_WIN{"xcoin_win", 1100};
inline constexpr RemoteNumber BASE_COIN_WIN{"base_coin_win", 2000};
inline constexpr RemoteNumber BASE_COINMAP_WIN{"base_coinmap_win", 1000};
inline constexpr RemoteText APPID_IOS{"app_id", "inkfist"};
inline constexpr RemoteText APPID_ANDROID{"app_id_android", "games.inkfist"};
inline constexpr RemoteNumber LOCK_FEATURE{"lock_feature", 0};
inline constexpr RemoteNumber ShowPackInGame{"show_pack_ingame", 3};
inline constexpr RemoteNumber ShowATT{"show_att", 1};
inline constexpr RemoteNumber LevleShowATT{"level_show_att", 1};
// The number becomes the end of a preference key: 1 selects "packgemx21".
inline constexpr RemoteNumber IDPackX2{"idpack_x2", 1};
inline constexpr RemoteNumber LevelShowInter{"level_show_inter", 1};
inline constexpr RemoteNumber ShowAdOpenApp{"show_ad_open_app", 0};
inline constexpr RemoteNumber ShowButtonTry{"show_button_try", 0};
inline constexpr RemoteNumber SpamAds{"spam_ads", 1};
inline constexpr RemoteNumber SendEvent{"send_event", 1};

// A new number must be added here as well as above, or the service gets no default for it and
// GetValue throws until a fetched value is active. The array's size is deduced from the list.
inline constexpr std::array kNumbers{
    TimeShowInter,       ShowInter,       VersionCurrent, LockUpdate,       LockLuckyCard,      StartSaleX2,
    Rate_Show_PopupFree, Tutorial_SkipAd, Test_IAP,       Random_Fragments, BASE_COINLEVEL_WIN, BASE_COIN_WIN,
    BASE_COINMAP_WIN,    LOCK_FEATURE,    ShowPackInGame, ShowATT,          LevleShowATT,       IDPackX2,
    LevelShowInter,      ShowAdOpenApp,   ShowButtonTry,  SpamAds,          SendEvent};
inline constexpr std::array kTexts{APPID_IOS, APPID_ANDROID};

}  // namespace RemoteKey
}  // namespace ink
