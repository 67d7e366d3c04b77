#pragma once

#include <limits>
#include <string>
#include <utility>

#include "platform/base/Saturate.h"

namespace ink {

/// Whether a write goes to the disk at once, or with the store's next flush.
enum class Flush { Later, Now };

/// An integer that lives in the settings store and reads and assigns like a plain `int`.
class StoredInt {
 public:
  /// What is written is clamped to `low`..`high`.
  explicit StoredInt(std::string key, int fallback = 0, Flush flush = Flush::Later,
                     int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max())
      : key_(std::move(key)), fallback_(fallback), flush_(flush), low_(low), high_(high) {}

  /// Not copyable, so that `auto before = stored;` cannot be mistaken for a snapshot.
  StoredInt(const StoredInt&) = delete;

  int Get() const;
  operator int() const { return Get(); }

  StoredInt& operator=(int value);
  StoredInt& operator=(const StoredInt& other) { return *this = other.Get(); }
  StoredInt& operator+=(int amount) { return *this = SaturatingAdd(Get(), amount); }
  StoredInt& operator-=(int amount) { return *this = SaturatingSubtract(Get(), amount); }

 private:
  std::string key_;
  int fallback_;
  Flush flush_;
  int low_;
  int high_;
};

/// A flag that lives in the settings store, where it is set only by the number 1.
class StoredFlag {
 public:
  explicit StoredFlag(std::string key, bool fallback = false, Flush flush = Flush::Later)
      : stored_(std::move(key), fallback ? 1 : 0, flush) {}

  bool Get() const { return stored_ == 1; }
  operator bool() const { return Get(); }

  StoredFlag& operator=(bool value) {
    stored_ = value ? 1 : 0;
    return *this;
  }

 private:
  StoredInt stored_;
};

}  // namespace ink
