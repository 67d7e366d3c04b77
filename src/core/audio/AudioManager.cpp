/*
 * Builds one audio source per table entry when the manager is created, then plays, stops and
 * queries them by enum index. Lookups go through SourceOf, so an index without a source is quietly
 * ignored. The music calls share currentMusic, which names the track to stop, restart or query.
 */
#include "core/audio/AudioManager.h"

#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ContentCheck.h"
#include "platform/base/Data.h"

namespace ink {

INK_COMPONENT(AudioManager);

namespace {

constexpr std::string_view kTable = "audio/AudioManager.json";
constexpr float kSoundVolume = 0.7f;
constexpr float kMusicVolume = 1;

/// A child of `parent` with its own source for each member of `Index`, all of which `table` must list.
template <class Index>
std::map<Index, Handle<AudioSource>> MakeSources(Node& parent, const Data& table, std::string_view prefix,
                                                 float volume) {
  std::map<Index, Handle<AudioSource>> sources;
  for (const EnumMember& member : EnumMembers<Index>()) {
    const auto index = static_cast<Index>(member.value);
    if (index == Index::None) continue;
    // Entries are keyed by the enumerator's own name, so renaming an enumerator means renaming its
    // entry in the table too.
    const Data& entry = table[member.name];
    auto& source = Node::Create(fmt::format("{}_{}", prefix, member.value), &parent).Add<AudioSource>();
    entry.Require("clip", source.clip);
    source.volume = entry.Get("volume", volume);
    entry.Read("pitch", source.pitch);
    sources[index] = source;
  }
  return sources;
}

template <class Index>
AudioSource* SourceOf(const std::map<Index, Handle<AudioSource>>& sources, Index index) {
  const auto found = sources.find(index);
  return found == sources.end() ? nullptr : found->second.Get();
}

}  // namespace

void AudioManager::OnCreate() {
  GetNode().KeepAcrossScenes();
  const Data table = Data::Load(kTable);
  sounds = MakeSources<MenuSoundIndex>(GetNode(), table["sounds"], "sound", kSoundVolume);
  musics = MakeSources<MusicIndex>(GetNode(), table["musics"], "music", kMusicVolume);
  for (const auto& [index, source] : musics) source->loop = true;
  // This comes last because each clip, volume and pitch must have been read by then.
  table.RejectUnread();
}

void AudioManager::PlaySound(MenuSoundIndex index) {
  AudioSource* source = SourceOf(sounds, index);
  if (source && DataManager::I().isSoundOn) source->Play();
}

void AudioManager::PlayMusic(MusicIndex index) {
  if (!DataManager::I().isMusicOn) return;
  // The old track has to stop before currentMusic changes, since StopMusic finds it through that
  // field. While music is off the request is dropped and currentMusic keeps its earlier value.
  StopMusic();
  if (AudioSource* source = SourceOf(musics, index)) {
    source->Play();
    currentMusic = index;
  }
}

void AudioManager::PlayMusic() { PlayMusic(currentMusic); }

void AudioManager::StopMusic() {
  // currentMusic is kept, which lets PlayMusic() restart the same track later.
  if (AudioSource* source = SourceOf(musics, currentMusic)) source->Stop();
}

bool AudioManager::isMusicPlaying() const {
  const AudioSource* source = SourceOf(musics, currentMusic);
  return source && source->IsPlaying();
}

// Asking for the instance creates the manager, and its OnCreate then reads the whole table.
INK_CONTENT_CHECK(MenuAudio) { AudioManager::I(); }

}  // namespace ink
