#pragma once

#include <array>
#include <string_view>

/// The animations that every fighter has, by what they are used for. Stat sheets name further ones.
namespace ink::AnimationIndex {

using Name = std::string_view;

inline constexpr Name WIN = "Tranform_2_2";
inline constexpr Name INTRO = WIN;
inline constexpr Name PREPARE = WIN;
inline constexpr Name SHOW_UP = WIN;
inline constexpr Name IDLE = "idle_3_1";
/// The idle loop by rank-up count: 0, 1, and 2 or more.
inline constexpr std::array<Name, 3> IDLE_BY_RANK{"idle_1_1", "idle_2_1", IDLE};
/// The winner's pose, and a fighter at rest after a knock-out.
inline constexpr Name VICTORY = "idle_1_1";
inline constexpr Name BLOCK = "Block";
inline constexpr Name COUNTER = "Push";
inline constexpr Name COUNTER_PREPARE = "Counter_prepare";
inline constexpr Name CHARGE = "buff_power_2_1_2";
/// What the charge state plays while it waits and while the ki flows.
inline constexpr Name CHARGE_LOOP = "buff_power_2_2_2";
inline constexpr Name TRANSFORM = "Tranform_1_1";
inline constexpr Name MOVE_UP = "Move_Up";
inline constexpr Name MOVE_DOWN = "Move_Down";
inline constexpr Name MOVE_FORWARD = "Move_Forward";
inline constexpr Name MOVE_BACK = "Move_Back";
inline constexpr Name RUN = "run";
/// The take-off and the landing around the two jump loops.
inline constexpr Name JUMP_START = "Jump_Up_1";
inline constexpr Name JUMP_UP = "Jump_Up_1_1";
inline constexpr Name JUMP_DOWN = "Jump_Down_1_1";
inline constexpr Name JUMP_LAND = "Jump_Down_1";
inline constexpr Name ATK_COMBO_0 = "Atk_Combo_0";
inline constexpr Name ATK_COMBO_1 = "Atk_Combo_7";
inline constexpr Name ATK_COMBO_2 = "Atk_Combo_2";
inline constexpr Name ATK_COMBO_3 = "Atk_Combo_3";
inline constexpr Name SUPER_ATK = "Atk_Strong_1";
inline constexpr Name SUPER_ATK_DASH = "Atk_Strong_Dash";
inline constexpr Name NORMAL_SKILL_0 = "Normal_Skill_0";
inline constexpr Name NORMAL_SKILL_1 = "Normal_Skill_1";
inline constexpr Name ULTIMATE_SKILL = "Skill_Ultimate_1";
inline constexpr Name HIT_NORMAL_0 = "Hit_Normal_0";
inline constexpr Name HIT_NORMAL_1 = "Hit_Normal_1";
inline constexpr Name HIT_HARD = HIT_NORMAL_1;
inline constexpr Name DEAD = "Hit_die";
inline constexpr Name FALL = DEAD;
inline constexpr Name TELEPORT = "Teleport";
inline constexpr Name TELEPORT_ATK_UP = "Atk_Combo_1";
inline constexpr Name TELEPORT_ATK_DOWN = "Atk_Combo_4";
inline constexpr Name TELEPORT_ATK_FORWARD = TELEPORT_ATK_UP;
inline constexpr Name TELEPORT_ATK_BACK = "Atk_Combo_5";
/// The dash attack's commonest blow, which is also the second combo step.
inline constexpr Name TELEPORT_ATK = ATK_COMBO_1;

}  // namespace ink::AnimationIndex
