/*
 * Turns a clip's elements into tracks of keys and a list of timed cues, then poses nodes from
 * those keys. Each track finds its node once, when built, and `Apply` writes just the properties
 * that have keys. Lengths flow upwards: a track is as long as its longest keys, and a clip as its
 * longest track or last cue.
 */
#include "platform/effects/NodeClip.h"

#include <cmath>
#include <limits>

namespace ink {

NodeTrack::NodeTrack(const Element& element, Node& owner) : node_(owner) {
  if (const Attribute* id = element.Find("node")) {
    node_ = owner.Find(id->value);
    if (!node_) id->Fail("there is no such node below the animator");
  }
  const auto read = [&](const char* name, auto& keys) {
    element.Read(name, keys);
    length_ = std::max(length_, keys.Length());
  };
  read("pos", position_);
  read("x", x_);
  read("y", y_);
  read("rot", rotation_);
  read("scale", scale_);
  read("size", size_);
  read("opacity", opacity_);
  read("color", color_);
  read("active", active_);
}

std::optional<std::pair<float, float>> NodeTrack::ScaleRange() const {
  if (!scale_) return std::nullopt;
  std::pair range(std::numeric_limits<float>::max(), 0.0f);
  for (const auto& key : scale_.keys) {
    // The root of the area factor makes one number of two axes: (4, 1) counts as 2, and a mirrored
    // (-1, 1) as 1.
    const float scale = std::sqrt(std::abs(key.value.x * key.value.y));
    range = {std::min(range.first, scale), std::max(range.second, scale)};
  }
  return range;
}

void NodeTrack::Apply(float time) {
  Node* node = node_;
  if (!node) return;
  if (position_) node->SetPosition(position_.At(time));
  // Runs after `pos`, so a separate `x` or `y` replaces that axis and keeps the other.
  if (x_) node->SetPosition({x_.At(time), node->Position().y});
  if (y_) node->SetPosition({node->Position().x, y_.At(time)});
  if (rotation_) node->SetRotation(rotation_.At(time));
  if (scale_) node->SetScale(scale_.At(time));
  if (size_) node->SetSizeDelta(size_.At(time));
  if (opacity_) node->SetOpacity(Clamp01(opacity_.At(time)));
  if (color_) {
    if (!tint_) tint_ = node->Get<TintGroup>();
    // A tint group is added only when a color is first applied and the node has none.
    if (!tint_) tint_ = node->Add<TintGroup>();
    tint_->color = color_.At(time);
  }
  if (active_) node->SetActive(active_.At(time));
}

NodeClip::NodeClip(const Element& element, Node& owner) {
  for (const Element* track : element.Children("track")) {
    length = std::max(length, tracks.emplace_back(*track, owner).Length());
  }
  for (const Element* event : element.Children("event")) {
    cues.push_back({event->Require<float>("at"), event->Require<std::string>("name")});
    length = std::max(length, cues.back().time);
  }
  // Stable, so cues at the same time stay in the order they were written.
  std::ranges::stable_sort(cues, {}, &Cue::time);
  // Read after the tracks and cues, so a written length replaces the derived one.
  element.Read("length", length);
  element.Read("loop", loop);
  element.Read("next", next);
  if (loop && length <= 0) element.Fail("a looping clip needs a length");
}

}  // namespace ink
