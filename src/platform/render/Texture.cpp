/*
 * Keeps a page's device texture in step with what was recorded for it in main memory. Patches,
 * which name picture files, and pixels given to `Write` wait until `Upload` sends what the device
 * copy still lacks, making that copy first if need be. `ReadAhead` may come before it, to decode
 * the files on several threads and leave the bitmaps for `Upload`. `uploadedPatches_` counts the
 * patches already sent, and goes back to 0 when all must be sent again.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/base/Log.h"
#include "platform/render/Png.h"
#include "platform/render/SdlBlend.h"

namespace ink {
namespace {

/// Transparent, but for a white corner of that side.
Bitmap BlankPage(int width, int height, int corner) {
  Bitmap page(width, height);
  for (int y = 0; y < std::min(height, corner); ++y) {
    std::fill_n(&page.At(0, y), std::min(width, corner), Pixel{255, 255, 255, 255});
  }
  return page;
}

/// Copies the rows `top` to `bottom` of a bitmap whose corner lies at (x, y) of the texture.
void UploadRows(SDL_Texture* texture, int x, int y, const Bitmap& bitmap, int top, int bottom) {
  const SDL_Rect rows{x, y + top, bitmap.width, bottom - top};
  SDL_UpdateTexture(texture, &rows, &bitmap.At(0, top), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

/// Makes a new device texture blank a few rows at a time, so that main memory never holds the whole page.
void UploadBlank(SDL_Texture* texture, int width, int height, int corner) {
  constexpr int kRowsAtOnce = 64;
  const Bitmap blank(width, std::min(height, kRowsAtOnce));
  // Starts below the corner's rows, which the last upload covers at full width. With a height of
  // 1536 and a corner of 32, the last strip starts at 1504 and is cut to 32 rows.
  for (int y = corner; y < height; y += blank.height) {
    UploadRows(texture, 0, y, blank, 0, std::min(blank.height, height - y));
  }
  UploadRows(texture, 0, 0, BlankPage(width, corner, corner), 0, std::min(height, corner));
}

void RemoveHue(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // The weights add up to 256, so the shift brings the sum back into range: white gives 65280 >>
    // 8 = 255.
    const int luminance = (pixel.r * 77 + pixel.g * 151 + pixel.b * 28) >> 8;
    pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(luminance);
  }
}

void UploadPatch(SDL_Texture* texture, const Texture::Patch& patch, std::optional<Bitmap> bitmap) {
  if (!bitmap) return Log::Error("{}: cannot read the picture", patch.file->string());
  if (patch.greyed) RemoveHue(*bitmap);
  UploadRows(texture, patch.x, patch.y, *bitmap, 0, bitmap->height);
}

/// The device is used from one thread alone.
std::uint64_t copiesDestroyed = 0;

}  // namespace

Texture::~Texture() { Release(); }

std::uint64_t Texture::CopiesDestroyed() { return copiesDestroyed; }

std::uint64_t Texture::NextContent() {
  static std::atomic<std::uint64_t> next = 1;
  return next++;
}

void Texture::Changed() { content_ = NextContent(); }

void Texture::Write(int x, int y, int width, int height, std::span<const Pixel> pixels) {
  if (width <= 0 || height <= 0) return;
  if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || std::ssize(pixels) < width * height) {
    throw std::out_of_range("Texture::Write outside the page");
  }
  Written& written = written_.emplace_back(Written{x, y, Bitmap(width, height)});
  std::copy_n(pixels.begin(), written.pixels.pixels.size(), written.pixels.pixels.begin());
  isWritten_ = true;
  Changed();
}

// Patches can be read from their files again, but written pixels are dropped once uploaded, so
// they are gone when their device goes.
bool Texture::IsLost() const { return isLost_ || (isWritten_ && uploaded_ && device_.expired()); }

SDL_Texture* Texture::Upload(const std::shared_ptr<SDL_Renderer>& device) const {
  if (paint_) {
    const bool isNew = IsNewOn(device);
    if (isNew) CreateOn(device);
    paint_(device, *uploaded_, isNew);
    return uploaded_;
  }
  // Comes before any pixels are sent, as it may replace the copy, blank it and set
  // `uploadedPatches_` back.
  MakeOn(device);
  for (const Written& written : written_) {
    UploadRows(uploaded_, written.x, written.y, written.pixels, 0, written.pixels.height);
  }
  written_ = {};
  for (; uploadedPatches_ < patches_.size(); ++uploadedPatches_) {
    const Patch& patch = patches_[uploadedPatches_];
    // A bitmap read ahead is found by its patch's index. One that failed is found too, as an empty
    // optional, and is reported without a second try.
    const auto read =
        std::ranges::find(readAhead_, uploadedPatches_, [](const auto& each) { return each.first; });
    UploadPatch(uploaded_, patch,
                read == readAhead_.end() ? Png::Load(*patch.file) : std::move(read->second));
  }
  readAhead_.clear();
  return uploaded_;
}

void Texture::MakeOn(const std::shared_ptr<SDL_Renderer>& device) const {
  if (IsNewOn(device)) CreateOn(device);
  if (isWritten_ && !isBlank_) {
    UploadBlank(uploaded_, width_, height_, whiteCorner_);
    // Blanking wiped the patches sent before.
    uploadedPatches_ = 0;
  }
  isBlank_ = true;
}

void Texture::CreateOn(const std::shared_ptr<SDL_Renderer>& device) const {
  // What was written and has already gone to the other device cannot follow.
  if (uploaded_ && isWritten_) isLost_ = true;
  // Must run while `device_` still names the old device, which decides whether there is anything
  // to destroy.
  Release();
  uploaded_ =
      SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32,
                        isDrawnOn_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (!uploaded_) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
  device_ = device;
  SDL_SetTextureBlendMode(uploaded_, PremultipliedBlend());
  SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
  if (isDrawnOn_) return;
  if (paint_) return UploadBlank(uploaded_, width_, height_, whiteCorner_);
  UploadRows(uploaded_, 0, 0, BlankPage(whiteCorner_, whiteCorner_, whiteCorner_), 0, whiteCorner_);
  isBlank_ = false;
  uploadedPatches_ = 0;
}

// Moves the copy over without creating a texture. A different size or corner, or painted or
// written pixels on either side, leaves both pages as they were.
void Texture::TakeCopyOf(Texture& page) {
  if (page.width_ != width_ || page.height_ != height_ || page.whiteCorner_ != whiteCorner_ || page.paint_ ||
      page.isWritten_ || paint_ || isWritten_ || !page.HasCopy()) {
    return;
  }
  Release();
  Changed();
  uploaded_ = std::exchange(page.uploaded_, nullptr);
  device_ = std::exchange(page.device_, {});
  uploadedPatches_ = 0;
  readAhead_.clear();
}

void Texture::Release() const {
  // A device takes its textures with it.
  if (!device_.expired()) {
    SDL_DestroyTexture(uploaded_);
    ++copiesDestroyed;
  }
  // `uploaded_` keeps its old value, so `device_` is what tells whether a copy is alive; a second
  // call does nothing.
  device_.reset();
}

void Texture::ReadAhead(std::span<const Texture* const> pages, const std::shared_ptr<SDL_Renderer>& device) {
  struct Job {
    const Texture* page;
    std::size_t patch;
    const std::filesystem::path* file;
    std::optional<Bitmap> bitmap;
  };
  std::vector<const Texture*> distinct;
  std::vector<Job> jobs;
  for (const Texture* page : pages) {
    if (std::ranges::find(distinct, page) != distinct.end()) continue;
    distinct.push_back(page);
    // A new copy takes every patch.
    for (std::size_t i = page->IsNewOn(device) ? 0 : page->uploadedPatches_; i < page->patches_.size(); ++i)
      jobs.push_back({page, i, page->patches_[i].file, {}});
  }
  const auto make = [&] {
    for (const Texture* page : distinct) {
      // A painted page is left to `Upload`, whose painter must be told that the copy is new.
      if (!page->paint_) page->MakeOn(device);
    }
  };
  constexpr std::size_t kMostReaders = 8;
  // Three files on a machine with 16 threads get 3 readers. Below two, as when the number of
  // threads is unknown and given as 0, `Upload` reads the files itself.
  const std::size_t readers =
      std::min({jobs.size(), kMostReaders, std::size_t(std::thread::hardware_concurrency())});
  if (readers < 2) return make();

  std::atomic<std::size_t> next = 0;
  const auto read = [&] {
    // Each index is handed out once and `jobs` no longer grows, so the threads share no bitmap and
    // need no lock.
    for (std::size_t job; (job = next++) < jobs.size();) jobs[job].bitmap = Png::Load(*jobs[job].file);
  };
  Png::Prepare();
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 0; i < readers; ++i) helpers.emplace_back(read);
    // The device is used from this thread alone.
    make();
    read();
  }
  // The helpers were joined at the end of the block above, so every bitmap is complete.
  for (Job& job : jobs) job.page->readAhead_.emplace_back(job.patch, std::move(job.bitmap));
}

}  // namespace ink
