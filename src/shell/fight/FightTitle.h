#pragma once

#include <string>

namespace ink {

/// What the coming fight is called: this campaign level, the tournament's round, or just "Fight".
std::string FightTitle(int level, int map);

}  // namespace ink
