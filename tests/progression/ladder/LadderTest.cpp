/*
 * Checks the ladder of bots and the player's place on it, both of which are kept as JSON under two
 * separate Prefs keys. The constructor initialises the ladder, and Reopen does so again after a
 * restart, so a test can change a stored string or a score, reopen, and see what was loaded,
 * repaired or recomputed. The place is a function of the score: the 50 bots fill the top, and
 * everyone below them is spread down to 5000.
 */
#include <thread>

#include "platform/system/Prefs.h"
#include "progression/ladder/FLBNameData.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "services/ServicesFixture.h"
#include "support/LoopbackServer.h"

namespace ink {
namespace {

class LadderTest : public ServicesFixture {
 protected:
  LadderTest() { Ladder().Init(); }

  static FLeaderBoardManager& Ladder() { return FLeaderBoardManager::I(); }
  static PlayerInfo& Player() { return Ladder().pvpPlayerInfo; }
  static std::string StoredTable() { return Prefs::GetString(FLeaderBoardManager::strFLBTable); }

  void Reopen() {
    Restart();
    Ladder().Init();
  }

  // Writes the score directly, so that UpdatePlayerRank alone decides the place, and checks that
  // the copy in PlayState agrees.
  static int PlaceWith(int score) {
    Player().score = score;
    Ladder().UpdatePlayerRank();
    EXPECT_EQ(PlayState::I().pvpTop, Player().pvpTop);
    return Player().pvpTop;
  }
};

TEST_F(LadderTest, TheFirstStartDrawsALadderThatLaterStartsKeep) {
  const std::vector<PlayerInfo> bots = Ladder().flbTable.playerInfos;
  ASSERT_EQ(bots.size(), 50u);
  // Scores fall in a straight line from 3000 to 500 with a little noise. The bot at index 7, for
  // instance, lies within 20.5 of 3000 - 2500 * 7 / 49, about 2643.
  for (size_t i = 0; i < bots.size(); ++i) EXPECT_NEAR(bots[i].score, 3000 - 2500.0 * i / 49, 20.5);
  EXPECT_EQ(
      Prefs::GetString(FLeaderBoardManager::strFLBPlayerInfo),
      R"({"name":"Player","code":"un","iconId":0,"iconLevel":0,"heroId":0,"heroRank":0,"score":0,"pvpTop":)" +
          std::to_string(Player().pvpTop) + R"(,"isPlayer":true})");

  // The quotes and the non-Latin character have to survive being written as JSON and read back.
  Ladder().ChangePlayerName("墨 \"Fist\"");
  Ladder().ChangePlayerIconId(6, 1);
  // Another seed would draw other bots, so an equal name after reopening shows that the table was
  // loaded and not drawn again.
  options.seed = 2;
  Reopen();
  EXPECT_EQ(Ladder().flbTable.playerInfos[7].name, bots[7].name);
  EXPECT_EQ(Player().name, "墨 \"Fist\"");
  EXPECT_EQ(Player().iconId, 6);
}

TEST_F(LadderTest, ThePlaceFollowsTheScoreOntoTheTable) {
  const int last = Ladder().GetScoreOfLastRankedBot();
  EXPECT_EQ(PlaceWith(0), 5000);
  EXPECT_NEAR(PlaceWith(last / 2), 2525, 6);
  // Below the table the places run from 5000 at score 0 to 51 at the last bot's score. If that
  // score is 500, a point is worth 4949 / 500, nearly 10 places, so one point short gives about
  // 61.
  EXPECT_NEAR(PlaceWith(last - 1), 61, 1);
  EXPECT_EQ(Ladder().GetLeaderBoardWithPlayer().size(), 50u);
  // A tie ranks behind the bot, hence 51 and not 50. From here on the player is listed as a row of
  // the board.
  EXPECT_EQ(PlaceWith(last), 51);
  EXPECT_EQ(Ladder().GetLeaderBoardWithPlayer().size(), 51u);

  Ladder().isFrozenRank = true;
  // A frozen rank holds the place but not the score. After reopening, the points gathered
  // meanwhile exceed the best bot and give place 1.
  Ladder().AddPlayerScore(9000);
  EXPECT_EQ(Player().pvpTop, 51);
  Reopen();
  EXPECT_EQ(PlaceWith(Player().score), 1);
}

TEST_F(LadderTest, BotsGrowOnceAfterEachPause) {
  const std::string before = StoredTable();
  const int best = Ladder().flbTable.playerInfos[0].score;
  Wait(59);
  Ladder().OnRefresh();
  // After 59 seconds the pause is not over, so the stored text must be identical. Later one
  // refresh changes it and a second one straight after does not.
  EXPECT_EQ(StoredTable(), before);
  Wait(400);
  Ladder().OnRefresh();
  const std::string grown = StoredTable();
  Ladder().OnRefresh();
  EXPECT_NE(grown, before);
  EXPECT_EQ(StoredTable(), grown);
  EXPECT_LE(Ladder().flbTable.playerInfos[0].score, best + 69);
}

TEST_F(LadderTest, OpponentsStandNearThePlayer) {
  Ladder().AddScore();
  // Opponents come from five places either side of the player, cut off at the last bot: place 54
  // would allow 49 to 59, which leaves 49 and 50. A player far below meets the last five.
  const std::tuple<int, int, int> cases[] = {{3000, 46, 50}, {20, 15, 25}, {54, 49, 50}};
  for (const auto& [place, best, worst] : cases) {
    Player().pvpTop = place;
    std::set<int> met;
    // With at most eleven candidates, 200 draws make it all but certain that both ends of the
    // range turn up.
    for (int draw = 0; draw < 200; ++draw) {
      Ladder().GetPvpNPC();
      met.insert(Ladder().pvpNPCInfo()->pvpTop);
    }
    EXPECT_EQ(*met.begin(), best);
    EXPECT_EQ(*met.rbegin(), worst);
  }
}

TEST_F(LadderTest, ADamagedTableIsKeptAsideAndCostsThePlayerNothing) {
  ExpectError("damaged");
  PlaceWith(123);
  // The three texts are broken JSON, valid JSON without bots, and a bot with an unknown hero. The
  // player's entry has its own key, which is why the score outlives the table.
  for (const std::string& text : {StoredTable().substr(0, 100), std::string(R"({"playerInfos":[]})"),
                                  std::string(R"({"playerInfos":[{"heroId":999}]})")}) {
    Prefs::SetString(FLeaderBoardManager::strFLBTable, text);
    Reopen();
    EXPECT_EQ(Prefs::GetString(FLeaderBoardManager::strFLBTable + std::string(".damaged")), text);
    EXPECT_EQ(Ladder().flbTable.playerInfos.size(), 50u);
    EXPECT_EQ(Player().score, 123);
  }
}

TEST_F(LadderTest, AnEntryWithItsPlaceMissingOrOffTheLadderIsPlacedByItsScore) {
  const std::tuple<std::string, int, int> entries[] = {
      {R"({"name":"Player","score":0})", 0, 5000},
      {R"({"name":"Player","score":0,"pvpTop":-3})", 0, 5000},
      {R"({"name":"Player","score":0,"pvpTop":5001})", 0, 5000},
      {R"({"name":"Player","score":99999,"pvpTop":0})", 99999, 1},
  };
  for (const auto& [entry, score, place] : entries) {
    Prefs::SetString(FLeaderBoardManager::strFLBPlayerInfo, entry);
    Reopen();
    EXPECT_EQ(Player().score, score) << entry;
    EXPECT_EQ(Player().pvpTop, place) << entry;
    EXPECT_EQ(PlayState::I().pvpTop, place) << entry;
  }
  // A place on the ladder is kept as it was stored.
  Prefs::SetString(FLeaderBoardManager::strFLBPlayerInfo, R"({"name":"Player","score":0,"pvpTop":4321})");
  // Score 0 would be placed at 5000, so 4321 can only be the stored value.
  Reopen();
  EXPECT_EQ(Player().pvpTop, 4321);
}

TEST_F(LadderTest, TheLookupTakesOnlyATwoLetterCountry) {
  LoopbackServer server;
  WriteFile("settings.json", R"({"countryLookup": ")" + server.Url() + R"("})");
  // A refused reply leaves the code at "un", even a good body under status 500. The valid reply
  // comes last because its code is stored and would carry over into later cases.
  const std::tuple<int, const char*, const char*> replies[] = {
      {500, R"({"country": "FR"})", "un"}, {200, "<html>", "un"},
      {200, R"({"country": 12})", "un"},   {200, R"({"country": "../x"})", "un"},
      {200, R"({"country": "V1"})", "un"}, {200, R"({"country": "VN"})", "vn"},
  };
  for (const auto& [status, body, code] : replies) {
    Reopen();
    // Steps until the server has answered and then ten frames more, so the reply can take effect.
    // The limit of 5000 frames ends the wait if no request arrives, and the sleep gives the
    // network real time.
    for (int frames = 0, framesAfter = 0; frames < 5000 && framesAfter < 10; ++frames) {
      if (framesAfter > 0 || server.Answer(status, body)) ++framesAfter;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Player().code, code) << body;
  }
  EXPECT_TRUE(server.lastRequest.starts_with("GET /json "));
  Reopen();
  EXPECT_EQ(Player().code, "vn");
}

TEST_F(LadderTest, MadeUpNamesAreDistinctAndEndWithTheirSources) {
  FLBNameData sources{.nameRandomSourceNum = 0, .namesList = "Ann/Bo", .names1 = "Red/Ink", .names2 = "Fox"};
  // Forty names are asked for but the sources yield four: two from the list and two joined pairs.
  // The result is shorter rather than padded with repeats.
  std::vector<std::string> names = sources.GetNames(40);
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo", "InkFox", "RedFox"}));
}

}  // namespace
}  // namespace ink
