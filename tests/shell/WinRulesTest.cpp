/*
 * Checks the rules applied after a win on plain numbers: the step that follows, the stars and the
 * rewards.
 */
#include "shell/fight/WinRules.h"

#include <gtest/gtest.h>

namespace ink::WinRules {
namespace {

TEST(WinRules, OnlyEasyGoesOnIntoTheNextChapter) {
  // Levels and chapters count from 0, so level 14 closes a chapter: from level 14 of chapter 13,
  // dif 0 leads to level 0 of chapter 14, while dif 1 stays put at {14, 2}.
  const struct {
    int level, map, dif;
    Step next;
  } cases[] = {
      {3, 2, 0, {4, 2}},           {13, 2, 1, {14, 2}},       {14, 13, 0, {0, 14, true}},
      {14, 14, 0, {14, 14, true}}, {14, 2, 1, {14, 2, true}}, {3, 2, 2, {3, 2}},
  };
  for (const auto& [level, map, dif, next] : cases) {
    EXPECT_EQ(After(level, map, dif), next) << level << ' ' << map << ' ' << dif;
  }
}

TEST(WinRules, StarsAskForSpeedAndAStandingTeam) {
  EXPECT_EQ(Grade(179.9f, true, false), (Stars{true, true, true}));
  EXPECT_EQ(Grade(180, false, false), (Stars{true, false, false}));
  EXPECT_EQ(Grade(900, true, true), (Stars{true, true, true}));
}

TEST(WinRules, TheVideoDoublesAFirstClearAndMultipliesOnlyTheCoinsOfAReplay) {
  EXPECT_EQ(Multiplied({100, 20, 1}, true), (Rewards{200, 40, 2}));
  EXPECT_EQ(Multiplied({100, 0, 1}, false), (Rewards{500, 0, 1}));
}

}  // namespace
}  // namespace ink::WinRules
