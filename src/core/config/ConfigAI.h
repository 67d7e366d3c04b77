#pragma once

#include <vector>

#include "core/config/DaxoDataTable.h"

namespace ink {

class Data;

/// How a computer fighter thinks at one AI level. Ranges are world distances, rates percentages, times
/// seconds.
struct ConfigAIRecord {
  int Key() const { return id; }

  int id = 0;
  /// The difficulty class of the row.
  int diffcult = 0;

  /// An attack or a counter starts below this distance.
  float melee_range = 70.0f;
  /// The player's blows are answered only below this distance.
  float defend_move_range = 100.0f;
  float strong_atk_range = 100.0f;

  /// Blocks a ki blast or an ultimate move.
  int defend_rate = 0;
  /// Blocks a combo.
  int counter_atk_rate = 0;
  /// Answers a strong attack with a combo.
  int counter_strong_atk_rate = 0;
  /// Answers a counter with a strong attack.
  int counter_counter_rate = 0;
  /// Switches to a strong attack when a combo meets the guard.
  int counter_block_rate = 0;
  /// Strikes back out of a block.
  int block_counter_rate = 0;

  /// Chooses to fight hand to hand.
  int melee_rate = 0;
  /// The shares of combos and strong attacks in that; the rest are counters.
  int atk_combo_rate = 0;
  int atk_strong_rate = 0;
  /// Breaks off a combo that missed.
  int stop_atk_rate = 0;
  /// Dashes after a combo, a strong attack or a counter that landed.
  int dash_atk_combo_rate = 0;
  int dash_atk_strong_rate = 0;
  int dash_atk_counter_rate = 0;

  /// From afar: a ki blast, the ultimate move, the ultra move, charging, powering up.
  int normal_skill_rate = 0;
  int super_skill_rate = 0;
  int ultra_skill_rate = 0;
  int charge_rate = 0;
  int transorm_rate = 0;

  /// Between deciding on a blow and starting it.
  float action_delay = 0.1f;
  /// How long the fighter stands when it hesitates.
  float idle_time = 0.0f;
};

/// The AI levels from gentle to sharp, by position.
struct ConfigAI : DaxoDataTable<ConfigAIRecord> {
  /// The level of the event's boss, and the last row that the game asks for.
  static constexpr int kHighestLevel = 30;

  void Load(const Data& table);

  /// The rows of one difficulty class.
  std::vector<ConfigAIRecord> GetAiLevel(int difficult) const;
};

}  // namespace ink
