#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace ink {

class Animator;
class Node;

/// A skill's charge sound (`clipTu`), played as it starts, and its strike sound (`clipChuong`), played once
/// when hits may land or, with `playClipChuongAwake`, at the start too.
class CastSounds {
 public:
  /// Plays a clip over whatever is sounding, if sound is on.
  static void Play(const AudioClip& clip);

  void Load(const TemplateReader& reader);
  void Start();
  void Strike();

 private:
  AudioClip clipTu;
  AudioClip clipChuong;
  bool playClipChuongAwake = false;
  bool _isPlaySound = false;
};

/// `eulerSkillFlip`: how a node is turned while the owner is mirrored, in degrees about x, y and z. In the
/// plane, half a turn about x or y is a mirror image.
class FlipTurn {
 public:
  void Load(const TemplateReader& reader);
  void Apply(Node& node, bool isFlipped) const;

 private:
  Vec2 mirror_{1};
  float degrees_ = 0;
};

/// A skill's own jointed figure: an `Animator` below it, and the clip that it plays as the skill starts.
class SkillFigure {
 public:
  void Load(const TemplateReader& reader, std::string_view id, std::string_view clipAttribute);
  void Play() const;
  void Stop() const;
  Node& GetNode() const;

 private:
  Handle<Animator> animator_;
  std::string clip_;
};

}  // namespace ink
