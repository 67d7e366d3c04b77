#pragma once

#include <cstdint>
#include <filesystem>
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

}  // namespace ink::Wav
