/*
 * Writes and reads WAV files that have exactly one 44-byte header followed by the samples.
 * `HeaderFor` serves both ways: `Write` puts its result in front of the samples, and `Stream`
 * accepts a file only if the header equals the one its size calls for. `Read` is a single pass of
 * a `Stream` over the whole file.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace ink {
namespace {

constexpr int kFrameBytes = Wav::kChannels * sizeof(std::int16_t);

using Tag = std::array<char, 4>;

// Laid out byte for byte as in the file, since it is read and written as raw memory. Reordering or
// resizing a field changes the format, and the assertion below checks only the total size and the
// byte order.
struct Header {
  Tag riff{'R', 'I', 'F', 'F'};
  std::uint32_t bytesToFollow = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = Wav::kChannels;
  std::uint32_t sampleRate = Wav::kSampleRate;
  std::uint32_t bytesPerSecond = Wav::kSampleRate * kFrameBytes;
  std::uint16_t frameBytes = kFrameBytes;
  std::uint16_t bitsPerSample = 16;
  Tag data{'d', 'a', 't', 'a'};
  std::uint32_t dataBytes = 0;

  bool operator==(const Header&) const = default;
};
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

Header HeaderFor(std::uintmax_t dataBytes) {
  Header header;
  header.dataBytes = static_cast<std::uint32_t>(dataBytes);
  // Counts what comes after this field, which is all but the first 8 bytes: 176400 bytes of
  // samples give 176436.
  header.bytesToFollow = header.dataBytes + sizeof(Header) - offsetof(Header, wave);
  return header;
}

}  // namespace

void Wav::Write(const std::filesystem::path& file, std::span<const std::int16_t> samples) {
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path partial = file.string() + ".part";
  const Header header = HeaderFor(samples.size_bytes());
  std::ofstream out(partial, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
  out.close();
  // Checked after closing, so that a failure to flush the last bytes is caught before the rename
  // replaces the old file.
  if (!out) throw std::runtime_error("cannot write " + partial.string());
  std::filesystem::rename(partial, file);
}

std::vector<std::int16_t> Wav::Read(const std::filesystem::path& file) {
  Stream stream(file);
  std::vector<std::int16_t> samples(stream.Frames() * kChannels);
  samples.resize(stream.Read(samples, false));
  return samples;
}

float Wav::SecondsIn(std::uintmax_t fileSize) {
  if (fileSize < sizeof(Header)) return 0;
  // One second takes 44100 * 4 = 176400 bytes, so a file of 176444 bytes lasts 1 second. The
  // samples need not be opened.
  return static_cast<float>(fileSize - sizeof(Header)) / (kSampleRate * kFrameBytes);
}

Wav::Stream::Stream(const std::filesystem::path& file) : in_(file, std::ios::binary) {
  Header header;
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  // The order matters: a file shorter than a header fails the read, so the subtraction is never
  // reached with too small a size.
  if (!in_.read(reinterpret_cast<char*>(&header), sizeof header) || missing ||
      header != HeaderFor(size - sizeof header)) {
    in_.close();
    return;
  }
  frames_ = header.dataBytes / kFrameBytes;
}

size_t Wav::Stream::Read(std::span<std::int16_t> samples, bool loop) {
  // Rounds down to whole frames: room for 5 samples takes 4.
  const size_t wanted = samples.size() / kChannels * kChannels;
  size_t filled = 0;
  while (filled < wanted && in_) {
    if (next_ == frames_) {
      // Without the check for 0 frames, looping an empty file would spin forever.
      if (!loop || frames_ == 0) break;
      in_.seekg(sizeof(Header));
      next_ = 0;
    }
    // Stops at the file's end, and the next round wraps. With 3 frames in the file and room for 5,
    // a loop reads 3, seeks back past the header, then reads 2 and leaves `next_` at 2.
    const auto frames = std::min<std::uintmax_t>((wanted - filled) / kChannels, frames_ - next_);
    if (!in_.read(reinterpret_cast<char*>(samples.data() + filled), std::streamsize(frames * kFrameBytes)))
      break;
    next_ += frames;
    filled += frames * kChannels;
  }
  return filled;
}

}  // namespace ink
