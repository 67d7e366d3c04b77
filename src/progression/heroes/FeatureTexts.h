#pragma once

#include "core/heroes/HeroDataRecord.h"

namespace ink {

/// What the player is told about a level feature.
struct FeatureText {
  std::string title;
  std::string text;

  /// When a hero has just reached it.
  static FeatureText Announcement(const HeroDataRecord::FeatureAtLevel& feature);
  static FeatureText Tooltip(const HeroDataRecord::FeatureAtLevel& feature, bool isReached);
};

/// As in "+10%", in green.
std::string FeaturePercent(const HeroDataRecord::FeatureAtLevel& feature);

}  // namespace ink
