/*
 * Draws and plays a knockout bracket in which each round's winners fill the next round's slots.
 * `Reset` fills and unlocks the first round; `Win` plays one round with slot 0 winning, while
 * `Lose` plays the remaining rounds with slot 0 losing. Both go through `PlayCurrentRound`, which
 * decides the matches, copies the winners on and raises `roundCurrent`. While a run lasts, the
 * rounds up to `roundCurrent` are unlocked and the later ones locked, which `Repair` checks.
 */
#include "core/save/TournamentData.h"

#include "core/config/ConfigDataManager.h"
#include "platform/base/Random.h"

namespace ink {
namespace {

constexpr int kTeams = 1 << TournamentData::kPlayedRounds;
/// The trios are fighters 26 to 70, three by three.
constexpr int kFirstTrio = 26;
constexpr int kTrios = 15;
constexpr int kTeamSize = 3;
constexpr int kLost = static_cast<int>(ETounamentRound::Lose);

TournamentRoundData EmptyRound(int round) {
  // The shift halves the slots per round: 16, 8, 4, 2, and 16 >> 4 = 1 for the champion.
  return {.nodes = std::vector<TournamentNodeData>(kTeams >> round)};
}

bool IsEmpty(const TournamentNodeData& node) { return node.CharId == TournamentNodeData::kEmpty; }

/// True for three known fighters, and for a slot that may be empty and is.
bool IsSound(const TournamentNodeData& node, bool mayBeEmpty) {
  return std::ranges::all_of(std::array{node.CharId, node.CharId2, node.CharId3}, [&](int id) {
    return IsEmpty(node) ? mayBeEmpty && id == TournamentNodeData::kEmpty
                         : ConfigDataManager::I().configFighterNPC.Contains(id);
  });
}

void DecideMatches(TournamentRoundData& round, bool firstSlotWins) {
  for (size_t slot = 0; slot + 1 < round.nodes.size(); slot += 2) {
    const bool evenSlotWins = slot == 0 ? firstSlotWins : Random::Value() > 0.5f;
    round.nodes[slot].isWin = evenSlotWins;
    round.nodes[slot + 1].isWin = !evenSlotWins;
  }
}

void AdvanceWinners(const TournamentRoundData& from, TournamentRoundData& to) {
  to.unlock = true;
  for (const TournamentNodeData& team : from.nodes) {
    const auto slot = std::ranges::find_if(to.nodes, IsEmpty);
    // Winners take the first empty slot in order, so match k feeds slot k and a winner from slot 0
    // stays in slot 0.
    if (!team.isWin || slot == to.nodes.end()) continue;
    slot->CharId = team.CharId;
    slot->CharId2 = team.CharId2;
    slot->CharId3 = team.CharId3;
  }
}

}  // namespace

TournamentData::TournamentData() {
  for (int round = 0; round <= kPlayedRounds; ++round) rounds.push_back(EmptyRound(round));
}

void TournamentData::Reset() {
  rounds = TournamentData().rounds;
  for (TournamentRoundData& round : rounds) round.nodes.front().isUser = true;
  for (TournamentNodeData& team : rounds.front().nodes) {
    // A draw of 14 gives 26 + 3 * 14 = 68, thus fighters 68 to 70. With 16 teams and 15 trios,
    // some trio appears at least twice.
    team.CharId = kFirstTrio + kTeamSize * Random::Range(0, kTrios);
    team.CharId2 = team.CharId + 1;
    team.CharId3 = team.CharId + 2;
  }
  rounds.front().unlock = true;
  roundCurrent = 0;
}

void TournamentData::Win() {
  if (roundCurrent < kPlayedRounds) PlayCurrentRound(true);
}

void TournamentData::Lose() {
  const int lostRound = roundCurrent;
  while (roundCurrent < kPlayedRounds) {
    // The player's mark stays in the round just lost and is cleared in the later rounds played
    // here.
    rounds[roundCurrent].nodes.front().isUser = roundCurrent == lostRound;
    PlayCurrentRound(false);
  }
  roundCurrent = kLost;
}

void TournamentData::PlayCurrentRound(bool firstSlotWins) {
  TournamentRoundData& round = rounds[roundCurrent];
  if (round.unlock) DecideMatches(round, firstSlotWins);
  // The first locked round receives the winners. When none is locked, the first round stands in,
  // and its filled slots take nobody.
  const auto locked = std::ranges::find(rounds, false, &TournamentRoundData::unlock);
  AdvanceWinners(round, locked == rounds.end() ? rounds.front() : *locked);
  ++roundCurrent;
}

bool TournamentData::Repair() {
  if (std::ssize(rounds) == kPlayedRounds) rounds.push_back(EmptyRound(kPlayedRounds));
  if (std::ssize(rounds) != kPlayedRounds + 1 || roundCurrent < 0 || roundCurrent > kLost) return false;
  const bool isRunning = roundCurrent < kPlayedRounds;
  for (int index = 0; index <= kPlayedRounds; ++index) {
    const TournamentRoundData& round = rounds[index];
    if (std::ssize(round.nodes) != kTeams >> index) return false;
    // With `roundCurrent` at 1, rounds 0 and 1 must be unlocked and 2 to 4 locked; a finished run
    // skips this test.
    if (isRunning && round.unlock != (index <= roundCurrent)) return false;
    const auto isSound = [&](const TournamentNodeData& node) { return IsSound(node, !round.unlock); };
    if (!std::ranges::all_of(round.nodes, isSound)) return false;
  }
  return true;
}

}  // namespace ink
