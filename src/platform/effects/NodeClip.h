#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Element.h"
#include "platform/effects/Keyframes.h"
#include "platform/render/Drawable.h"

namespace ink {

/// The keys of one node within a clip.
class NodeTrack {
 public:
  /// The element's `node` is looked for below `owner`; without one, the track moves `owner` itself.
  NodeTrack(const Element& element, Node& owner);

  float Length() const { return length_; }
  void Apply(float time);
  const Node* Target() const { return node_; }
  /// The least and the most that its keys scale its node by; none if it keys no scale.
  std::optional<std::pair<float, float>> ScaleRange() const;

 private:
  Handle<Node> node_;
  Handle<TintGroup> tint_;
  Keyframes<Vec2> position_, scale_, size_;
  Keyframes<float> x_, y_, rotation_, opacity_;
  Keyframes<Color> color_;
  Keyframes<bool> active_;
  float length_ = 0;
};

/// One state of an `Animator`: tracks that move nodes, and events at given times.
struct NodeClip {
  struct Cue {
    float time = 0;
    std::string name;
  };

  NodeClip(const Element& element, Node& owner);

  std::string name;
  std::string next;
  float length = 0;
  bool loop = false;
  std::vector<NodeTrack> tracks;
  std::vector<Cue> cues;  ///< In order of time.
};

}  // namespace ink
