#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/effects/EffectClock.h"
#include "platform/effects/NodeClip.h"

namespace ink {

/// Plays keyframed clips on its node and those below it, one at a time. The clip that `play` names, or else
/// the tracks written directly in the animator, start whenever it is enabled.
class Animator : public Component {
 public:
  float speed = 1;

  /// Shows the state's first frame at once. Asked of a disabled animator, it plays when that is enabled.
  /// Throws if there is no such state.
  void Play(std::string_view state);
  void Stop() { clip_ = nullptr; }

  bool HasState(std::string_view state) const;
  bool IsPlaying() const { return clip_ != nullptr; }
  float Length(std::string_view state);
  /// The least and the most that `node`, on or below the animator's, is scaled by in its world or on its
  /// canvas while the clips play, whatever they key now.
  std::pair<float, float> WorldScaleRange(const Node& node) const;

  /// Raised with an event's name as the clip passes it, and with a clip's name when it has played to its end.
  Event<std::string_view> onEvent;
  Event<std::string_view> onFinished;

  void Load(TemplateReader& reader) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

  NodeClip& State(std::string_view name);
  void Begin(NodeClip& clip);
  /// Raises the events that are due. False if one of them has changed what is playing.
  bool RaiseCues();
  void Finish(const NodeClip& clip);

  std::vector<NodeClip> clips_;
  NodeClip* first_ = nullptr;
  NodeClip* clip_ = nullptr;
  EffectClock clock_;
  float time_ = 0;
  size_t nextCue_ = 0;
  int playCount_ = 0;
};

}  // namespace ink
