/*
 * Holds values keyed by time, parses them from text, and blends between the two keys around a
 * given moment.
 */
#pragma once

#include <vector>

#include "platform/base/FromText.h"
#include "platform/scene/Ease.h"

namespace ink {

/// A value over time, written "0: 1, 0.2: 1.4 OutBack, 0.5: 0". An ease shapes the way to its own key. Before
/// the first key and after the last, the value stands still.
template <class T>
struct Keyframes {
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
  };

  explicit operator bool() const { return !keys.empty(); }
  float Length() const { return keys.empty() ? 0 : keys.back().time; }

  // Needs at least one key. `next` is the first key strictly later than `time`, so the division
  // below never meets a zero span, and of two keys at one time the later written wins. With "0: 1,
  // 0.2: 2", time 0.1 gives 1.5.
  T At(float time) const {
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == 0) return keys.front().value;
    const Key& from = keys[next - 1];
    // A bool cannot be blended, so it holds until the next key.
    if constexpr (!std::is_same_v<T, bool>) {
      if (next < keys.size()) {
        const Key& to = keys[next];
        return Lerp(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
      }
    }
    return from.value;
  }

  std::vector<Key> keys;
};

template <class T>
bool FromText(std::string_view text, Keyframes<T>& value) {
  Keyframes<T> parsed;
  for (const std::string_view piece : Split(text, ",")) {
    std::vector<std::string_view> words = Split(piece, ": \t\r\n");
    typename Keyframes<T>::Key key;
    // Only a third or later word can be an ease; the value itself is never taken for one.
    if (words.size() > 2 && FromText(words.back(), key.ease)) words.pop_back();
    if (words.size() < 2 || piece.find(':') == std::string_view::npos) return false;
    // Spans the original text from the first value word to the last, so a value of several words
    // stays whole.
    const std::string_view written(words[1].begin(), words.back().end());
    if (!FromText(words[0], key.time) || !FromText(written, key.value) || key.time < parsed.Length())
      return false;
    parsed.keys.push_back(key);
  }
  if (!parsed) return false;
  value = std::move(parsed);
  return true;
}

}  // namespace ink
