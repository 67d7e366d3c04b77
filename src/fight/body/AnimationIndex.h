#pragma once

#include <array>
#include <string_view>

/// The animations that every fighter has, by what they are used for. Stat sheets name further ones.
namespace ink::AnimationIndex {

using Name = std::string_view;

inline constexpr Name IDLE = "idle_3_1";
inline constexpr std::array<Name, 3> IDLE_BY_RANK{"idle_1_1", "idle_2_1", IDLE};
inline constexpr Name INTRO = "Tranform_2_2";
inline constexpr Name VICTORY = "idle_1_1";
inline constexpr Name RUN = "run";
inline constexpr Name JUMP_START = "Jump_Up_1";
inline constexpr Name JUMP_UP = "Jump_Up_1_1";
inline constexpr Name JUMP_DOWN = "Jump_Down_1_1";
inline constexpr Name JUMP_LAND = "Jump_Down_1";
inline constexpr Name MOVE_DOWN = "Move_Down";
inline constexpr Name BLOCK = "Block";
inline constexpr Name COUNTER_PREPARE = "Counter_prepare";
inline constexpr Name COUNTER = "Push";
inline constexpr Name CHARGE = "buff_power_2_2_2";
inline constexpr Name TRANSFORM = "Tranform_1_1";
inline constexpr Name SUPER_ATK_DASH = "Atk_Strong_Dash";
inline constexpr Name SUPER_ATK = "Atk_Strong_1";
inline constexpr Name HIT_NORMAL_0 = "Hit_Normal_0";
inline constexpr Name HIT_NORMAL_1 = "Hit_Normal_1";
inline constexpr Name HIT_HARD = HIT_NORMAL_1;
inline constexpr Name DEAD = "Hit_die";
inline constexpr Name FALL = DEAD;
inline constexpr Name TELEPORT = "Teleport";
inline constexpr Name TELEPORT_ATK = "Atk_Combo_7";
inline constexpr Name TELEPORT_ATK_DOWN = "Atk_Combo_4";
inline constexpr Name TELEPORT_ATK_BACK = "Atk_Combo_5";

}  // namespace ink::AnimationIndex
