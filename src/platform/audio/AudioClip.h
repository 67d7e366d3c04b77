#pragma once

#include <string>
#include <string_view>

namespace ink {

class Data;
class TemplateReader;

/// Names one baked sound or tune, such as "fight/hit_1". It is a small value: the samples stay on disk
/// until they are played. A default-made clip is empty, and playing it does nothing.
class AudioClip {
 public:
  AudioClip() = default;

  /// Throws `ContentError` for an unknown name.
  static AudioClip Get(std::string_view name);
  /// Empty for an unknown name.
  static AudioClip Find(std::string_view name);
  /// The clip that a JSON string names; an unknown name is reported with its file and line.
  static AudioClip Read(const Data& name);
  /// Sets `clip` to the one that the attribute names, if it is present.
  static void Read(TemplateReader& reader, std::string_view attribute, AudioClip& clip);

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const AudioClip&) const = default;

  const std::string& Name() const { return name_; }
  /// In seconds, at pitch 1.
  float Length() const { return length_; }

 private:
  std::string name_;
  float length_ = 0;
};

}  // namespace ink
