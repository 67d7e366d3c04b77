#include "platform/render/StillRun.h"

#include <algorithm>

#include "platform/base/Time.h"

namespace ink {
namespace {

/// A picture shown this many times has paid for itself, and the next run need stand no longer than usual.
constexpr std::size_t kWorthUses = 30;

}  // namespace

StillRun::StillRun() {
  last_.reserve(kMostDraws);
  run_.reserve(kMostDraws);
}

StillRun::~StillRun() = default;

std::size_t StillRun::Look(std::span<const Stamp> draws, std::size_t most, Vec2 size) {
  const std::size_t count = std::min({draws.size(), most, kMostDraws});
  std::size_t same = 0;
  while (same < count && same < last_.size() && draws[same].hash == last_[same]) ++same;
  same_[frames_++ % kMostStanding] = same;
  last_.clear();
  for (std::size_t i = 0; i < count; ++i) last_.push_back(draws[i].hash);

  isShown_ = isWanted_ = false;
  const std::int64_t frame = Time::Frame();
  // A picture of another size, or one that the device no longer has, shows nothing of this window.
  if (picture_ && (Vec2(picture_->Width(), picture_->Height()) != size || (isTaken_ && !picture_->HasCopy())))
    Drop();
  if (isTaken_ && run_.size() <= count &&
      std::ranges::equal(run_, draws.first(run_.size()), {}, {}, &Stamp::hash)) {
    isShown_ = true;
    shownIn_ = frame;
    if (++uses_ >= kWorthUses) standing_ = kStandingFrames;
    return run_.size();
  }
  if (picture_ && frame - shownIn_ > kKeptFrames) Drop();

  if (frames_ < std::size_t(standing_)) return 0;
  std::size_t stood = count;
  for (int back = 0; back < standing_; ++back)
    stood = std::min(stood, same_[(frames_ - 1 - back) % kMostStanding]);
  float cost = 0;
  for (std::size_t i = 0; i < stood; ++i) cost += draws[i].cost;
  if (cost < kLeastCost) return 0;

  // A picture replaced soon after it was taken was hardly worth taking: the next must stand longer.
  if (isTaken_ && uses_ < kWorthUses) standing_ = std::min(2 * standing_, kMostStanding);
  run_.clear();
  for (std::size_t i = 0; i < stood; ++i) run_.push_back(draws[i].hash);
  if (!picture_) {
    picture_ = std::make_unique<Texture>(static_cast<int>(size.x), static_cast<int>(size.y),
                                         [](const auto&, SDL_Texture&, bool) {});
  }
  isTaken_ = false;
  isWanted_ = true;
  uses_ = 0;
  shownIn_ = frame;
  return stood;
}

void StillRun::Took() {
  if (!isWanted_) return;
  picture_->Changed();
  isTaken_ = true;
  isWanted_ = false;
  ++taken_;
}

void StillRun::Drop() {
  picture_.reset();
  run_.clear();
  isTaken_ = false;
  uses_ = 0;
}

}  // namespace ink
