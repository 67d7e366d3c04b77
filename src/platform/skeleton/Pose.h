#pragma once

#include <array>
#include <bitset>

namespace ink {

/// The numbers that steer one bone or limb. What they mean depends on the bone's `Drive`.
using Control = std::array<float, 4>;

/// A skeleton's attitude at one instant. It holds targets rather than joint angles, so one pose fits every
/// build, and a foot that two poses put on the same spot stays there while they blend.
struct Pose {
  static constexpr int kMaxControls = 16;

  /// Every rig has these; the controls of its bones follow.
  enum Shared {
    kSpin,   ///< Degrees that the whole figure is rolled about its pivot, and turned about the vertical.
    kAlpha,  ///< Opacity.
    kGrip,   ///< How firmly the second hand holds the first one's weapon, and how far along it.
    kTrail,  ///< The strength of each of the rig's trails.
    kSharedCount
  };

  std::array<Control, kMaxControls> controls{};
};

using ControlSet = std::bitset<Pose::kMaxControls>;

/// One bit for each number of each control.
using ChannelSet = std::bitset<Pose::kMaxControls * std::tuple_size_v<Control>>;

}  // namespace ink
