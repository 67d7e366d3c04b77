/*
 * Checks the records that are stored as JSON text in Prefs: their exact written form, how
 * leniently they are read, and what happens when one is damaged. Play leaves a recognisable mark
 * in each record and Marks reports which marks are there after loading, so a case can break one
 * text, restart and see that the others came through. Values that merely fall outside the tables
 * are fitted and kept. The last cases follow the tournament bracket, the upgrade of an older save
 * and the star tracks through restarts.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/save/DateTimeHelper.h"
#include "core/save/RecordJson.h"
#include "core/time/UserUtils.h"
#include "platform/system/Device.h"
#include "platform/system/Prefs.h"
#include "support/CoreFixture.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// These keys are part of the stored form: under another name an existing save would not be found.
constexpr char kMain[] = "SAVE_GAME_DATA";
constexpr char kBracket[] = "tournament.data";
constexpr char kTalents[] = "corvath.talen.data";
constexpr char kAchievements[] = "com.wembric.achivement";
constexpr char kShop[] = "com.shop.fragment.data";
constexpr char kPiggy[] = "com.piggybank.data";
constexpr char kStars[] = "com.rewardstar.data_3";
constexpr char kWin[] = "cache.win.level";

class RecordsTest : public CoreFixture {
 protected:
  /// Leaves a mark in every record, and answers the stored texts.
  static std::map<std::string, std::string> Play() {
    Saved().AddBrell(900, "test");
    Saved().OnWinTournament();
    // An untouched talent is at level -1, so one upgrade brings POWER to 0, the mark looked for
    // below.
    Saved().UpgradeTalent(ETalent::POWER);
    Saved().CountAchievement(TypeMission::CASINO, 4);
    Saved().fragmentData.listFragment[2].isBuy = true;
    Saved().SaveFragmentData();
    Saved().piggyBankData.isScore = 777;
    Saved().SavePiggyBankData();
    Saved().rewardStar[3].lstCell[1].isclaim = true;
    Saved().SaveRewardStar();
    Saved().CacheLevelWin({.level = 4, .map = 2, .isWin = true, .isStars = {true, false, true}});

    std::map<std::string, std::string> texts;
    // The keys are taken from Marks, which keeps the saved texts and the checked marks to the same
    // set of records.
    for (const auto& [key, isMarked] : Marks()) texts[key] = Prefs::GetString(key);
    return texts;
  }

  /// By key, whether the loaded record has its mark.
  static std::map<std::string, bool> Marks() {
    return {{kMain, Saved().brell() == 900},
            {kBracket, Saved().tournamentData.roundCurrent == 1},
            {kTalents, Saved().GetTalentLevel(ETalent::POWER) == 0},
            {kAchievements, Saved().achievementData.Find(TypeMission::CASINO)->number == 4},
            {kShop, Saved().fragmentData.listFragment.at(2).isBuy},
            {kPiggy, Saved().piggyBankData.isScore == 777},
            {kStars, Saved().rewardStar[3].lstCell.at(1).isclaim},
            {kWin, Saved().GetCacheLevelWin().isStars[2]}};
  }

  /// Starts with the `sound` texts but `text` under `key`, and expects to lose that record alone.
  void ExpectOnlyThisLost(const std::map<std::string, std::string>& sound, const std::string& key,
                          const std::string& text) {
    SCOPED_TRACE(key + " = " + text);
    // All the records are written again each time, because the previous call has left one of them
    // reset.
    for (const auto& [other, soundText] : sound) Prefs::SetString(other, other == key ? text : soundText);
    Restart();
    for (const auto& [other, isMarked] : Marks()) EXPECT_EQ(isMarked, other != key) << other;
    // The unreadable text is set aside under its own key and not thrown away.
    EXPECT_EQ(Prefs::GetString(key + ".damaged"), text);
    EXPECT_NE(Prefs::GetString(key), text) << "it would be reported again at every start";
  }

  // Replaces the first occurrence. The parameter is a copy, so the caller's text stays intact, and
  // a from that does not occur makes replace throw.
  static std::string Edited(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
  }
};

TEST_F(RecordsTest, TheStoredFormIsStable) {
  // The day count is written under two names, playedDay_ and playedDay, together with values
  // derived from it such as Week.
  Saved().saveData.playedDay = 30;
  Saved().UpdateDailyMission(TypeMission::CASINO, 10);
  const auto texts = Play();

  EXPECT_THAT(texts.at(kMain), StartsWith(R"({"playedDay_":30,"cv":0,"stone_0":0,)"));
  EXPECT_THAT(texts.at(kMain), HasSubstr(R"("playedDay":30,"Week":3,"DailyGiftDay":23,)"));
  EXPECT_THAT(texts.at(kMain),
              HasSubstr(R"("dt":{"3":{"n":10,"ic":false}},"lastHeroChoose":0,)"
                        R"("lastLogin":"0001-01-01T00:00:00","lastFreeCasino":"2025-01-05T10:00:00)"));
  // Reading a text and writing it again must give the same text, down to the order of the members.
  EXPECT_EQ(RecordJson::Write(RecordJson::Read<GameSaveData>(texts.at(kMain))), texts.at(kMain));
  EXPECT_THAT(texts.at(kTalents),
              StartsWith(R"({"upgradeCount":1,"upgradeSlot":0,"talents":[{"talent":0,"level":-1},)"));
  EXPECT_EQ(texts.at(kWin), R"({"level":4,"map":2,"dif":0,"isWin":true,"isStars":[true,false,true]})");
}

TEST_F(RecordsTest, ReadingIsLenientAboutMembers) {
  // In turn: two names for the day count, a member the record does not know, a null list, a number
  // beyond int, and a time with a fraction and an offset.
  const auto record = RecordJson::Read<GameSaveData>(
      R"({"playedDay":4,"playedDay_":6,"Week":9,"novel":[1],"dt":null,"brell":1e30,)"
      R"("lastLogin":"2026-01-05T10:00:00.5+07:30"})");
  EXPECT_EQ(record.DailyGiftDay(), 6);
  EXPECT_EQ(record.brell, INT_MAX);
  // A member absent from the text keeps its default.
  EXPECT_EQ(record.get_online_reward_counter, -1);
  EXPECT_TRUE(record.dailyTask.empty());
  // The time is converted to local time when read, so the device's offset is taken off again:
  // 10:00:00.5 at +07:30 is 02:30:00.5 in UTC.
  const DateTime utc = record.lastLogin - (Device::LocalNow() - Device::UtcNow());
  EXPECT_EQ(utc.ToIso(), "2026-01-05T02:30:00.5");
  // At 10:00 the day has 14 hours left and ends on its last second, 23:59:59.
  EXPECT_EQ(DateTimeHelper::TimeEndOfDay(), 14 * 3600 - 1);
}

TEST_F(RecordsTest, AnUnreadableRecordCostsThatRecordAlone) {
  ExpectError("is damaged");
  const auto sound = Play();
  for (const auto& [key, text] : sound) {
    // Three kinds of damage: a text cut in half, bytes that are not valid UTF-8, and sound JSON of
    // the wrong shape.
    ExpectOnlyThisLost(sound, key, text.substr(0, text.size() / 2));
    ExpectOnlyThisLost(sound, key, "\xff\xfe not a record at all");
    ExpectOnlyThisLost(sound, key, "[\"another\", \"shape\"]");
  }
}

TEST_F(RecordsTest, ADamagedProfileCostsItsTimersAndNothingElse) {
  const auto sound = Play();
  // Starts a countdown, the mark by which the loss of the profile is seen.
  CurrentUser::main().commonChestSchedule.OnResetTimer();
  const std::string profile = Prefs::GetString(UserUtils::userSaveKey);
  for (const std::string& text : {profile.substr(0, profile.size() / 2), std::string("\xff<user")}) {
    SCOPED_TRACE(text);
    for (const auto& [key, soundText] : sound) Prefs::SetString(key, soundText);
    Prefs::SetString(UserUtils::userSaveKey, text);
    // The checksum is made to match the broken text. Otherwise a mismatch could account for the
    // loss, and the parsing would go unchecked.
    Prefs::SetString(UserUtils::userCheckSumKey, UserUtils::CheckSum(text));
    Restart();
    EXPECT_THAT(Marks(), testing::Each(testing::Pair(testing::_, true)));
    EXPECT_FALSE(CurrentUser::main().commonChestSchedule.IsCounDown());
  }
}

TEST_F(RecordsTest, SoDoesOneThatCannotBePlayed) {
  ExpectError("is damaged");
  const auto sound = Play();
  // These texts are well-formed JSON with contents the game cannot use: wrong types, ids and
  // rounds out of range, lists of the wrong length. Some edits put 99 in front of the digits
  // already there, so a hero id of 5 would become 995. Round 3 does exist, but it contradicts a
  // bracket with a single win.
  const std::array<const char*, 3> edits[] = {
      {kMain, R"("brell":900)", R"("brell":"many")"},
      {kMain, R"("lastLogin":"0001)", R"("lastLogin":"soon)"},
      {kBracket, R"("roundCurrent":1)", R"("roundCurrent":9)"},
      {kBracket, R"("roundCurrent":1)", R"("roundCurrent":3)"},
      {kBracket, R"("CharId2":)", R"("CharId2":99)"},
      {kBracket, R"("nodes":[)", R"("nodes":[{},)"},
      {kTalents, R"({"talent":0,"level":-1},)", ""},
      {kShop, R"("heroId":)", R"("heroId":99)"},
      {kPiggy, R"("iRank":0)", R"("iRank":-2)"},
      {kWin, R"("map":2)", R"("map":15)"},
      {kWin, "[true,false,true]", "[true]"},
  };
  for (const auto& [key, from, to] : edits) ExpectOnlyThisLost(sound, key, Edited(sound.at(key), from, to));
}

TEST_F(RecordsTest, WhatCanBeFittedToTheTablesIsKept) {
  const auto sound = Play();
  Prefs::SetString(kMain, Edited(sound.at(kMain), R"("lastHeroChoose":0)", R"("lastHeroChoose":500)"));
  // Play has raised POWER to 0, so the first -1 left in the text is that of STRENGTH, which ends
  // up held at 9.
  Prefs::SetString(kTalents, Edited(sound.at(kTalents), R"("level":-1)", R"("level":400)"));
  // Two cells are fewer than the table has rewards. The missing ones are added and the claim on
  // the second is kept.
  Prefs::SetString(kStars, R"({"isUnlockEspen":true,"lstCell":[{},{"isclaim":true}]})");
  // The unknown achievement is dropped, the ones not listed are added, and CASINO keeps its 4
  // while its target of 99 is brought down to the last one.
  Prefs::SetString(kAchievements, R"({"achievementDataNotes":[{"achivementId":"GONE"},)"
                                  R"({"achivementId":"CASINO","currentTarget":99,"number":4}]})");
  // The final round is missing here and has to be built again on loading.
  Saved().tournamentData.rounds.pop_back();
  Saved().SaveTournamentData();
  Saved().MapCurrent = std::numeric_limits<int>::max();
  Saved().LevelHardCurrent = -7;
  Saved().idHeroDailyDay7 = 99;
  Restart();

  EXPECT_THAT(Marks(), testing::Each(testing::Pair(testing::_, true)));
  EXPECT_EQ(Saved().MapCurrent.Get(), GameConfig::MAX_MAP - 1);
  EXPECT_EQ(Saved().LevelHardCurrent.Get(), 0);
  EXPECT_TRUE(Tables().configHeroData.Contains(Saved().idHeroDailyDay7));
  EXPECT_EQ(Saved().saveData.lastHeroChoose, 0);
  EXPECT_EQ(Saved().GetTalentLevel(ETalent::STRENGTH), 9);
  EXPECT_EQ(Saved().rewardStar[3].lstCell.size(), Tables().configStarReward.MapId[3].Reward.size());
  EXPECT_EQ(std::ssize(Saved().achievementData.achievementDataNotes), Tables().configAchivement.Count());
  EXPECT_TRUE(Saved().GetAchievement(TypeMission::CASINO)->isMaxTarget());
  EXPECT_EQ(Saved().tournamentData.rounds.size(), 5u);
}

TEST_F(RecordsTest, FourWinsCrownThePlayer) {
  const int team = Saved().tournamentData.rounds[0].nodes[0].CharId;
  // The first Restart has to load this very bracket, as its first team was noted above.
  Saved().SaveTournamentData();
  // The fifth win comes after the title is already won and must change nothing.
  for (int win = 0; win < 5; ++win) {
    // Restarting before each win makes the progress come from storage every time.
    Restart();
    Saved().OnWinTournament();
  }
  const TournamentData& bracket = Saved().tournamentData;
  EXPECT_EQ(bracket.ERoundCurrent(), ETounamentRound::Completed);
  EXPECT_EQ(bracket.rounds[4].nodes[0].CharId, team);
  // The members of a team have consecutive ids, so the third is the first plus 2.
  EXPECT_EQ(bracket.rounds[4].nodes[0].CharId3, team + 2);

  Saved().OnClearTour();
  Restart();
  EXPECT_EQ(Saved().tournamentData.ERoundCurrent(), ETounamentRound::Round_1_16);
}

TEST_F(RecordsTest, ALossPlaysOutTheBracket) {
  Saved().OnWinTournament();
  Saved().OnLoseTournament();
  Restart();

  const TournamentData& bracket = Saved().tournamentData;
  EXPECT_EQ(bracket.ERoundCurrent(), ETounamentRound::Lose);
  for (int round = 1; round < TournamentData::kPlayedRounds; ++round) {
    const std::vector<TournamentNodeData>& nodes = bracket.rounds[round].nodes;
    // The player won the opening round and lost in round 1, so no later round may show the user.
    EXPECT_EQ(nodes[0].isUser, round == 1);
    EXPECT_FALSE(nodes[0].isWin);
    EXPECT_EQ(std::ranges::count(nodes, true, &TournamentNodeData::isWin), std::ssize(nodes) / 2);
    // The first node loses each of these rounds, and its opponent takes the first place in the
    // next one. The list thus needs one round more than are played.
    EXPECT_EQ(bracket.rounds[round + 1].nodes[0].CharId, nodes[1].CharId);
  }
}

TEST_F(RecordsTest, AnOlderSaveIsBroughtUpToDateOnce) {
  // Fills maps 0 and 1 with 15 levels each: 17, for example, is level 2 of map 1.
  for (int level = 0; level < 30; ++level) Saved().SetCompletedLevel(level % 15, 0, level / 15);
  Saved().MapCurrent = 9;
  Saved().LevelCurrent = 14;
  Restart();
  // The records made at the first start are present, so this restart must not take the save for an
  // old one.
  EXPECT_EQ(Saved().talentData.upgradeSlot, 0);
  EXPECT_EQ(Saved().OnGetUnlockLevel(0, 0, 10), 0);

  // Taking away the talent record and the two markers makes the save look like one from before
  // they existed. The next start then grants the talent slots and the unlock that the progress
  // above has earned.
  for (const char* key : {kTalents, "corvath.talen.data.first", "quorl.check.map.new"}) Prefs::DeleteKey(key);
  Restart();
  EXPECT_EQ(Saved().talentData.upgradeSlot, 24);
  EXPECT_EQ(Saved().OnGetUnlockLevel(0, 0, 10), 1);
}

TEST_F(RecordsTest, AStarTrackGrowsOnlyAtItsEnd) {
  const int cells = static_cast<int>(Saved().rewardStar[3].lstCell.size());
  // Cell 2 is already there and adds nothing, while the index equal to the size appends one cell.
  Saved().OnDataRewardStar(2, 3);
  Saved().OnDataRewardStar(cells, 3);
  // Read from the stored text, so the new cell must have been saved as well.
  EXPECT_EQ(std::ssize(RecordJson::Read<RewardStarData>(Prefs::GetString(kStars)).lstCell), cells + 1);

  ExpectError("Invalid idmap: 15");
  // There is no track for map 15, and the call reports this as an error.
  Saved().OnDataRewardStar(0, 15);
}

}  // namespace
}  // namespace ink
