/*
 * Checks the collection helpers: the random ones by gathering enough draws in a set to see each
 * possible result, the others at empty lists, negative positions, ties and repeated keys.
 */
#include "core/util/CollectionUtil.h"

#include <set>

#include "support/EngineFixture.h"

namespace ink {
namespace {

using namespace CollectionUtil;
using CollectionUtilTest = EngineFixture;
using Ints = std::vector<int>;

TEST_F(CollectionUtilTest, PicksAreDistinctInOrderAndReachEverySubset) {
  const Ints five{1, 2, 3, 4, 5};
  std::set<Ints> seen;
  for (int draw = 0; draw < 300; ++draw) seen.insert(GetRandom(five, 3));
  // Five elements hold 5 * 4 * 3 / 6 = 10 subsets of three.
  EXPECT_EQ(seen.size(), 10u);
  for (const Ints& picked : seen)
    EXPECT_TRUE(picked.size() == 3 && picked[0] < picked[1] && picked[1] < picked[2]);
  EXPECT_EQ(GetRandom(five, 9), five);
  EXPECT_EQ(GetRandom(five, -1), Ints{});
  EXPECT_EQ(GetRandom(Ints{}), 0);
}

TEST_F(CollectionUtilTest, UnsortMovesEveryElementAndShuffleReachesEveryOrder) {
  std::set<Ints> unsorted;
  std::set<Ints> shuffled;
  for (int draw = 0; draw < 100; ++draw) {
    Ints three{0, 1, 2};
    unsorted.insert(Unsort(three));
    shuffled.insert(Shuffle(three));
  }
  // Of the six orders of three elements, these two leave none in its old place.
  EXPECT_EQ(unsorted, (std::set<Ints>{{1, 2, 0}, {2, 0, 1}}));
  EXPECT_EQ(shuffled.size(), 6u);
  EXPECT_EQ(Unsort(Ints{}), Ints{});
}

TEST_F(CollectionUtilTest, QueriesAtTheirEdges) {
  const Ints keys{51, 92, 93};
  // 92 and 93 both score 9, and the first of them wins.
  EXPECT_EQ(GetMax(keys, [](int key) { return key / 10; }), 92);
  EXPECT_EQ(GetMin(Ints{}, std::identity()), 0);
  EXPECT_EQ(Get(keys, -1), 0);
  EXPECT_THROW(Swap(keys, -1, 0), std::out_of_range);
  EXPECT_THROW(IndexOf(Ints{}, 1), std::invalid_argument);
  EXPECT_EQ(Collect<int>(std::vector<Ints>{{1}, {}, {2, 3}}), (Ints{1, 2, 3}));
  EXPECT_EQ(Join(std::vector<std::string>{"", "b"}, ", "), ", b");

  const std::vector<std::pair<int, int>> pairs{{1, 10}, {2, 20}, {1, 30}};
  EXPECT_THROW(ToDictionary(pairs), std::invalid_argument);
  std::map<int, int> map;
  // ToDictionary refuses the repeated key 1, while here its last value, 30, stays. RemoveAll hands
  // back a new map and leaves key 2 in the old one.
  AddPairs(map, pairs);
  EXPECT_EQ(RemoveAll(map, [](const auto& pair) { return pair.first == 2; }), (std::map<int, int>{{1, 30}}));
  EXPECT_EQ(Get(map, 2), 20);
}

}  // namespace
}  // namespace ink
