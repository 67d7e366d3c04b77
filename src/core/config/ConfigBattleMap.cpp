/*
 * Loads the stages and the opponents of each campaign level, and can redraw those opponents at
 * random. All random picks go through DrawFighter, which repeats until it finds an id that its
 * caller accepts. The drafting methods work on groups that Load has already filled, and change
 * them only in memory.
 */
#include "core/config/ConfigBattleMap.h"

#include "core/config/TableRows.h"
#include "platform/base/Random.h"

namespace ink {
namespace {

constexpr int kStages = 10;
constexpr int kOpeningChapters = 6;
constexpr int kLeadersPerChapter = 4;

// The caller must leave at least one campaign id free, or the loop never ends. The strictest
// caller here, DrawEscorts, rules out at most five of the 25: the leader, the first escort and
// three fighters from the level before.
template <class Taken>
int DrawFighter(Taken isTaken) {
  int id = 0;
  do {
    id = Random::Range(0, NPCLevelNode::kCampaignFighters);
  } while (isTaken(id));
  return id;
}

/// Escorts whom the player did not meet in the level before.
void DrawEscorts(NPCLevelGroup& chapter, int level) {
  NPCLevelNode& node = chapter.npcLevelNodes[level];
  // Reads the leader and the previous level as they stand now, so both must be settled before
  // escorts are drawn. Level 0 has no predecessor, and the test on level keeps the index from
  // going below zero.
  const auto isStale = [&](int id) {
    return id == node.npc || (level > 0 && chapter.npcLevelNodes[level - 1].Has(id));
  };
  node.npc2 = DrawFighter(isStale);
  node.npc3 = DrawFighter([&](int id) { return id == node.npc2 || isStale(id); });
}

NPCLevelNode ReadLevel(const Data& level) {
  const auto ids = TableRows::Exactly(level, 3);
  const auto fighter = [&](int slot) {
    return TableRows::Ranged(ids[slot], 0, NPCLevelNode::kCampaignFighters - 1);
  };
  const NPCLevelNode node(fighter(0), fighter(1), fighter(2));
  if (node.npc == node.npc2 || node.npc == node.npc3 || node.npc2 == node.npc3) {
    level.Fail("a level's three opponents must differ");
  }
  return node;
}

}  // namespace

NPCLevelNode::NPCLevelNode(bool isRandomAll) {
  // Without the flag all three ids stay 0. With it the draws must run in this order, because each
  // one avoids only the opponents drawn before it.
  if (!isRandomAll) return;
  GetRandomNPC();
  GetRandomNPC2();
  GetRandomNPC3();
}

void NPCLevelNode::GetRandomNPC() { npc = Random::Range(0, kCampaignFighters); }

void NPCLevelNode::GetRandomNPC2() {
  npc2 = DrawFighter([&](int id) { return id == npc; });
}

void NPCLevelNode::GetRandomNPC3() {
  npc3 = DrawFighter([&](int id) { return id == npc || id == npc2; });
}

void ConfigBattleMap::Load(const Data& table) {
  for (const Data& row : TableRows::AtLeast(table["records"], kStages)) {
    records.push_back({TableRows::PositionalId(row, Count()), row["name"].As<std::string>(),
                       row["templateName"].As<std::string>()});
  }
  // The exact counts matter: each chapter's levels are written straight into a fixed array of
  // LEVELS_PER_MAP nodes.
  for (const Data& chapter : TableRows::Exactly(table["npcLevelGroups"], GameConfig::MAX_MAP)) {
    std::ranges::transform(TableRows::Exactly(chapter, GameConfig::LEVELS_PER_MAP),
                           npcLevelGroups.emplace_back().npcLevelNodes.begin(), ReadLevel);
  }
}

void ConfigBattleMap::DraftOpeningChapters() {
  for (int map = 0; map < kOpeningChapters; ++map) {
    NPCLevelGroup& chapter = npcLevelGroups.at(map);
    int turn = 0;
    for (int level = 0; level < GameConfig::LEVELS_PER_MAP; ++level) {
      if (IsBossLevel(level)) continue;
      // Only ordinary levels advance the turn. In chapter 2 the leaders are 8 to 11: levels 0 to 3
      // take them in order, level 4 is a boss and is skipped, and level 5 starts again at 8. The
      // last drafted chapter ends at 23, still below kCampaignFighters.
      chapter.npcLevelNodes[level].npc = kLeadersPerChapter * map + turn++ % kLeadersPerChapter;
      DrawEscorts(chapter, level);
    }
  }
}

void ConfigBattleMap::DraftBossEscorts() {
  for (NPCLevelGroup& chapter : npcLevelGroups) {
    for (int level = 0; level < GameConfig::LEVELS_PER_MAP; ++level) {
      if (IsBossLevel(level)) DrawEscorts(chapter, level);
    }
  }
}

}  // namespace ink
