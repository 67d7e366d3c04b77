/*
 * Places colliders and checks what rays, swept shapes and overlaps find among them. Box and Nodes
 * keep the cases short: one builds a collider on the layer that the queries ask for, the other
 * reduces an answer to its nodes, so that order and membership are compared together. Casts answer
 * by distance, overlaps in the order of enabling.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

constexpr LayerMask kBodies = LayerMask::Of(3);

class PhysicsTest : public EngineFixture {
 protected:
  // The box is centred on its place, so it reaches 10 to either side and 20 up and down.
  Node& Box(const std::string& place, const std::string& more = "") {
    return Build(R"(<BoxCollider layer="3" boxSize="20 40" pos=")" + place + "\" " + more + "/>");
  }

  static std::vector<Node*> Nodes(const Contacts& contacts) {
    std::vector<Node*> nodes;
    for (const Contact& contact : contacts) nodes.push_back(contact.node);
    return nodes;
  }
};

TEST_F(PhysicsTest, ARayMeetsWhatIsWithinItsLengthNearestFirst) {
  Node& far = Box("200 0");
  Node& near = Build(R"(<CircleCollider layer="3" radius="10" pos="100 0"/>)");
  Box("150 50");
  Box("-100 0");

  // The direction is not of unit length, yet the length and the distances are in plain units. The
  // far box is built first, so the order must come from the distance.
  const Contacts contacts = Physics::Raycast({0, 0}, {5, 0}, 195, kBodies);
  ASSERT_EQ(Nodes(contacts), (std::vector{&near, &far}));
  EXPECT_NEAR(contacts.First()->distance, 90, 0.05);
  EXPECT_NEAR(contacts.First()->point.x, 90, 0.05);
  EXPECT_NEAR(contacts.begin()[1].distance, 190, 0.05);
  EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 189, kBodies).size(), 1);
  // A ray that starts inside a collider, here one from 190 to 210, meets it at 0.
  EXPECT_EQ(Physics::Raycast({205, 0}, {1, 0}, 1, kBodies).First()->distance, 0);
}

TEST_F(PhysicsTest, SweptShapesMeetWhatTheirEdgesWouldTouch) {
  Box("100 28");
  // The target's near corner is (90, 8). The box leads with its edge at 5, so it travels 85; the
  // circle touches the corner from sqrt(100 - 64) = 6 before it, at 84; a radius of 7 passes
  // below.
  EXPECT_NEAR(Physics::BoxCast({0, 0}, {10, 20}, 0, {300, 0}, kBodies).First()->distance, 85, 0.05);
  EXPECT_NEAR(Physics::CircleCast({0, 0}, 10, {300, 0}, kBodies).First()->distance, 84, 0.1);
  EXPECT_TRUE(Physics::CircleCast({0, 0}, 7, {300, 0}, kBodies).empty());
}

TEST_F(PhysicsTest, OverlapsFollowRotationAndMirroring) {
  Node& box = Box("0 0", R"(offset="50 0" scale="-2 1")");
  // Mirrored and doubled, the offset puts the centre at -100 and the near edge at -80, within
  // reach of a circle that ends at -81.
  const Contacts contacts = Physics::OverlapCircle({-75, 0}, 6, kBodies);
  ASSERT_EQ(contacts.size(), 1);
  EXPECT_NEAR(contacts.First()->point.x, -80, 0.01);
  EXPECT_TRUE(Physics::OverlapCircle({100, 0}, 6, kBodies).empty());

  // The turn carries the centre to (0, 100), so a flat strip through the origin misses the box and
  // an upright one meets it.
  box.SetRotation(-90);
  EXPECT_TRUE(Physics::OverlapBox({0, 0}, {200, 2}, 0, kBodies).empty());
  EXPECT_EQ(Physics::OverlapBox({0, 0}, {200, 2}, 90, kBodies).size(), 1);
}

TEST_F(PhysicsTest, QueriesSeeOnlyEnabledCollidersThatPassTheFilterInTheOrderOfEnabling) {
  Node& first = Box("0 0");
  Node& second = Box("5 0", R"(tag="SHOT")");
  Node& third = Box("2 0");
  Build(R"(<BoxCollider layer="4"/>)");
  const auto found = [](const ContactFilter& filter) {
    return Nodes(Physics::OverlapCircle({4, 0}, 9, filter));
  };

  EXPECT_EQ(found(kBodies), (std::vector{&first, &second, &third}));
  EXPECT_EQ(found({kBodies, &second}), (std::vector{&first, &third}));
  EXPECT_EQ(found({kBodies, nullptr, "SHOT"}), std::vector{&second});
  first.SetActive(false);
  second.Destroy();
  Step();
  EXPECT_EQ(found(kBodies), std::vector{&third});
}

TEST_F(PhysicsTest, ACrowdedAnswerKeepsTheNearest) {
  // The farthest are built first, so the answer is full before the nearest turns up and must give
  // up a farther contact for it. The ray reaches every box as long as kCapacity is at most 162.
  for (int i = Contacts::kCapacity + 5; i > 0; --i) Box(std::to_string(i * 30) + " 0");
  const Contacts contacts = Physics::Raycast({0, 0}, {1, 0}, 5000, kBodies);
  ASSERT_EQ(contacts.size(), Contacts::kCapacity);
  EXPECT_NEAR(contacts.First()->distance, 20, 0.1);
  EXPECT_NEAR(contacts.end()[-1].distance, Contacts::kCapacity * 30 - 10, 0.1);
}

}  // namespace
}  // namespace ink
