#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ink {

class Data;
class TemplateReader;

/// Names one baked sound or tune, such as "fight/hit_1". It is a pointer's worth, good for the run: the
/// samples stay on disk until they are played. A default-made clip is empty, and playing it does nothing.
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

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  const std::string& Name() const;
  const std::filesystem::path& File() const;
  /// In seconds, at pitch 1.
  float Length() const;

 private:
  struct Entry;
  struct Catalog;

  const Entry& Described() const;

  const Entry* entry_ = nullptr;
};

/// Content names a clip by its name; the empty text is no clip.
bool FromText(std::string_view text, AudioClip& clip);

}  // namespace ink
