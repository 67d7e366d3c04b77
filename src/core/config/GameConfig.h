/*
 * Gathers the limits, resource path patterns and tuning numbers that other code reads by name. As
 * `inline constexpr` values they can size loops and bound ranges at compile time, and including
 * the header in many places still gives one definition of each. A changed limit also changes what
 * the table loaders accept and what the content checks look for.
 */
#pragma once

/// The compiled constants of the game. Times are in seconds; "{0}" in a path stands for a name.
namespace ink::GameConfig {

inline constexpr int MAX_MAP = 15;
inline constexpr int LEVELS_PER_MAP = 15;
inline constexpr int STARS_PER_LEVEL = 3;
// Tiers run from 0 to 6. The `RankArt` content check fetches a stone sprite for each of them, so a
// higher count needs more art.
inline constexpr int STONE_TIERS = 7;
/// The highest level index of a hero. Levels are stored from 0 and shown from 1.
inline constexpr int MAX_HERO_LEVEL = 50;
inline constexpr int MAX_HEROES = 16;

inline constexpr float BASE_EFFECT_SIZE = 35.0f;
inline constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;
inline constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15.0f;
inline constexpr int MAX_ATK_COMBO = 4;
/// Hit points and damage are shown multiplied by this.
inline constexpr int SCALE_HP_UI_SHOW = 68;

inline constexpr char EFFECT_POOL_NAME[] = "InGameEffect";
// Filled in with `fmt::format`, so a stage called "Example" becomes "Map/Example".
inline constexpr char MAP_PATH[] = "Map/{0}";
inline constexpr char NPC_TEMPLATE_PATH[] = "Characters/AI";
inline constexpr char PLAYER_TEMPLATE_PATH[] = "Characters/PLAYER";
// The name may itself hold a folder: hero sheets pass "Hero/" and their name. The ".json" ending
// is added by the code that checks for the file.
inline constexpr char FIGHETR_CONFIG_PATH[] = "CharacterInfo/{0}";
inline constexpr char INTRO_PATH[] = "UI/Intro/{0}";
inline constexpr char MENU_AVATAR_PATH[] = "UI/MenuAvatar/{0}";
inline constexpr char INGAME_AVATAR_PATH[] = "UI/MenuAvatar/{0}";

inline constexpr int MAX_VIEW_ADS_REWARD = 20;
inline constexpr int SHOW_ADS_MATCH = 1;
inline constexpr int BOOST_BONUS_TIME = 3;
inline constexpr int UNLOCK_NEW_CHAR_NUM = 3;
// 900 seconds are 15 minutes.
inline constexpr int CASINO_TIME_COOLDOWN = 900;
// 86400 seconds are one day.
inline constexpr int STARTER_PACK_LIMIT_TIME = 86400;
inline constexpr int COMBO_PACK_1_LIMIT_TIME = 86400;
inline constexpr int COMBO_PACK_2_LIMIT_TIME = 86400;
inline constexpr int COIN_TO_SPIN = 200;
inline constexpr int COIN_TO_REBORN = 200;
inline constexpr int MAX_TOURNAMENT_TICKET = 5;
inline constexpr int MAX_PVP_TICKET = 5;
inline constexpr int MAX_VIDEO_CONVERT_TODAY = 5;

inline constexpr int FLB_PLAYER_MAX = 50;
inline constexpr int FLB_NEWDAY_ADD_SCORE_MAX = 30;
inline constexpr int FLB_PLAYER_DOWN_RANK_MAX = 5;
inline constexpr int PVP_TIME_SCORE_MAX = 10;
inline constexpr int PVP_HP_SCORE_MAX = 10;
inline constexpr int PVP_UNLOCK_LEVEL = 10;

inline constexpr int EVENT_HELVIK_PLAY_TIME = 120;
inline constexpr int EVENT_HELVIK_SCORE_MIN = 2;
inline constexpr int EVENT_HELVIK_SCORE_MAX = 100;
// 604800 seconds are seven days.
inline constexpr int EVENT_HELVIK_TIME = 604800;
inline constexpr int EVENT_HELVIK_HP = 300000;

}  // namespace ink::GameConfig
