#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

/// The one format that sounds are baked in: 16-bit stereo WAV, left and right samples alternating.
namespace ink::Wav {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Replaces the file in one step, so that nobody reads half of it. Throws when it cannot be written.
void Write(const std::filesystem::path& file, std::span<const std::int16_t> samples);

/// Empty when the file is missing or not in this format.
std::vector<std::int16_t> Read(const std::filesystem::path& file);

/// The length that a file of this size plays for.
float SecondsIn(std::uintmax_t fileSize);

/// A file's samples a piece at a time, for a sound too long to hold whole.
class Stream {
 public:
  /// False when the file is missing or not in this format.
  explicit Stream(const std::filesystem::path& file);
  explicit operator bool() const { return in_.is_open(); }

  std::uintmax_t Frames() const { return frames_; }

  /// Fills `samples` with whole frames from where the last read ended and answers how many samples it
  /// filled. At the end of the file it goes on from the start when `loop` is set, so a loop reads on without
  /// a seam; otherwise it fills less, and then nothing.
  size_t Read(std::span<std::int16_t> samples, bool loop);

 private:
  std::ifstream in_;
  std::uintmax_t frames_ = 0;
  std::uintmax_t next_ = 0;
};

}  // namespace ink::Wav
