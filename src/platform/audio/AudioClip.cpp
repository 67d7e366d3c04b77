/*
 * Turns names into clip handles by way of a catalog of the baked WAV files, built by walking their
 * folder. `Find` is the lookup that `Get` and `FromText` build on, and they differ in what they
 * make of an unknown name. A handle points into the catalog, so it holds good only while that
 * catalog stands.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/WavFile.h"
#include "platform/base/Assets.h"
#include "platform/base/Data.h"
#include "platform/base/Global.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

namespace fs = std::filesystem;

struct AudioClip::Entry {
  std::string name;
  fs::path file;
  float length = 0;
};

struct AudioClip::Catalog {
  std::map<std::string, Entry, std::less<>> entries;
  Entry none;

  Catalog() {
    const fs::path folder = Assets::BakedFolder() / "audio";
    std::error_code missing;
    // Given an error code, a missing folder yields no clips instead of an exception.
    for (const auto& file : fs::recursive_directory_iterator(folder, missing)) {
      if (file.path().extension() != ".wav") continue;
      // The path below the folder, less its extension: `audio/fight/hit_1.wav` becomes
      // "fight/hit_1".
      const std::string name = file.path().lexically_relative(folder).replace_extension();
      entries[name] = {name, file.path(), Wav::SecondsIn(file.file_size())};
    }
  }
};

AudioClip AudioClip::Find(std::string_view name) {
  const auto& entries = Global<Catalog>().entries;
  AudioClip clip;
  // Map nodes stay put, so an entry's address can serve as the clip's identity when two clips are
  // compared.
  if (const auto found = entries.find(name); found != entries.end()) clip.entry_ = &found->second;
  return clip;
}

AudioClip AudioClip::Get(std::string_view name) {
  if (const AudioClip clip = Find(name)) return clip;
  throw ContentError("assets/audio: no recipe for the clip \"" + std::string(name) + '"');
}

AudioClip AudioClip::Read(const Data& name) { return name.As<AudioClip>(); }

void AudioClip::Read(TemplateReader& reader, std::string_view attribute, AudioClip& clip) {
  reader.Read(attribute, clip);
}

// An empty clip gets the blank entry, whose length of 0 makes `Mixer::Start` turn it away.
const AudioClip::Entry& AudioClip::Described() const { return entry_ ? *entry_ : Global<Catalog>().none; }
const std::string& AudioClip::Name() const { return Described().name; }
const fs::path& AudioClip::File() const { return Described().file; }
float AudioClip::Length() const { return Described().length; }

bool FromText(std::string_view text, AudioClip& clip) {
  const AudioClip found = AudioClip::Find(text);
  if (!found && !text.empty()) return false;
  clip = found;
  return true;
}

}  // namespace ink
