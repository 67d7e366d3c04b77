#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Random.h"

/// Random picks, shuffles and small queries over any container. Where there is no element to answer, the
/// element type's default stands in. Draws come from the engine's seeded source, so a run repeats.
namespace ink::CollectionUtil {

template <class Range>
using Element = std::ranges::range_value_t<Range>;

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

/// In [minNum, maxNum); `minNum` when that is empty.
inline int RandomInt(int minNum, int maxNum) {
  return minNum < maxNum ? Random::Range(minNum, maxNum) : minNum;
}

template <class Range>
std::vector<Element<Range>> ToList(Range&& range) {
  std::vector<Element<Range>> list;
  for (auto&& element : range) list.push_back(element);
  return list;
}

/// Everything that `next` yields before its first empty optional.
template <std::invocable Generator>
auto ToList(Generator&& next) {
  std::vector<typename std::invoke_result_t<Generator>::value_type> list;
  while (auto element = next()) list.push_back(std::move(*element));
  return list;
}

template <class Range>
int Size(const Range& collection) {
  return static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
}

template <class Range>
  requires(!Dictionary<Range>)
Element<Range> Get(const Range& collection, int index) {
  if (index < 0 || index >= Size(collection)) return {};
  return *std::next(std::begin(collection), index);
}

template <class Range>
Element<Range> GetRandom(const Range& collection) {
  if (Size(collection) == 0) return {};
  return *std::next(std::begin(collection), RandomInt(0, Size(collection)));
}

/// `count` distinct elements in the collection's own order; all of them when it has no more.
template <class Range>
std::vector<Element<Range>> GetRandom(const Range& collection, int count) {
  std::vector<Element<Range>> picked;
  int remaining = Size(collection);
  // Taking each element with the chance wanted / remaining makes every subset equally likely.
  for (const auto& element : collection) {
    const int wanted = count - Size(picked);
    if (wanted <= 0) break;
    if (RandomInt(0, remaining--) < wanted) picked.push_back(element);
  }
  return picked;
}

/// A copy in a random order in which no element keeps its place. A dictionary gives a list of its pairs.
template <class Range>
std::vector<Element<Range>> Unsort(const Range& collection) {
  std::vector<const Element<Range>*> order;
  for (const auto& element : collection) order.push_back(&element);
  for (int last = Size(order) - 1; last >= 1; --last) std::swap(order[last], order[RandomInt(0, last)]);
  std::vector<Element<Range>> list;
  for (const auto* element : order) list.push_back(*element);
  return list;
}

/// In place; every order is equally likely.
template <class List>
List& Shuffle(List& ts) {
  const int count = Size(ts);
  for (int i = 0; i + 1 < count; ++i) std::swap(ts[i], ts[RandomInt(i, count)]);
  return ts;
}

/// A copy with two elements exchanged. Throws `std::out_of_range` for a bad index.
template <class Range>
std::vector<Element<Range>> Swap(const Range& collection, int from, int to) {
  auto list = ToList(collection);
  std::swap(list.at(static_cast<size_t>(from)), list.at(static_cast<size_t>(to)));
  return list;
}

/// -1 when absent. Throws `std::invalid_argument` for an empty array.
template <class Range>
int IndexOf(const Range& array, const Element<Range>& value) {
  if (std::empty(array)) throw std::invalid_argument("Array is null or empty");
  const auto found = std::find(std::begin(array), std::end(array), value);
  return found == std::end(array) ? -1 : static_cast<int>(std::distance(std::begin(array), found));
}

template <class Range, class Filter>
int Count(const Range& collection, Filter filter) {
  return static_cast<int>(std::ranges::count_if(collection, filter));
}

template <class Range, class Filter>
bool Contains(const Range& source, Filter function) {
  return std::ranges::any_of(source, function);
}

template <class Range, class Function>
void ForEach(Range&& collection, Function function) {
  std::ranges::for_each(collection, function);
}

template <class Range>
bool IsNullOrEmpty(const Range& collection) {
  return std::empty(collection);
}

/// The first element with the smallest key.
template <class Range, class Key>
Element<Range> GetMin(const Range& collection, Key filter) {
  return std::empty(collection) ? Element<Range>{} : *std::ranges::min_element(collection, {}, filter);
}

/// The first element with the largest key.
template <class Range, class Key>
Element<Range> GetMax(const Range& collection, Key filter) {
  return std::empty(collection) ? Element<Range>{} : *std::ranges::max_element(collection, {}, filter);
}

/// The elements of type `T` at any depth of nested containers, in order.
template <class T, class Item>
std::vector<T> Collect(const Item& item) {
  std::vector<T> found;
  if constexpr (std::same_as<Item, T>) {
    found.push_back(item);
  } else if constexpr (std::ranges::range<Item>) {
    for (const auto& inner : item) std::ranges::move(Collect<T>(inner), std::back_inserter(found));
  }
  return found;
}

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
  std::string joined;
  std::string_view before;
  for (const auto& value : values) joined.append(std::exchange(before, separator)).append(value);
  return joined;
}

template <Dictionary Map>
typename Map::mapped_type Get(const Map& dictionary, const typename Map::key_type& key) {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}

template <Dictionary Map>
void Set(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
  dictionary.insert_or_assign(key, std::move(value));
}

template <Dictionary Map>
typename Map::mapped_type& GetAndAdd(Map& dictionary, const typename Map::key_type& key) {
  return dictionary[key];
}

/// A copy without the pairs that meet `condition`.
template <Dictionary Map, class Condition>
[[nodiscard]] Map RemoveAll(Map dictionary, Condition condition) {
  erase_if(dictionary, condition);
  return dictionary;
}

template <Dictionary Map, class Pairs>
void AddPairs(Map& dictionary, const Pairs& source) {
  for (const auto& [key, value] : source) Set(dictionary, key, value);
}

/// Throws `std::invalid_argument` for a repeated key.
template <class Pairs>
auto ToDictionary(const Pairs& collection) {
  using Pair = Element<Pairs>;
  std::map<std::remove_const_t<typename Pair::first_type>, typename Pair::second_type> dictionary;
  for (const auto& pair : collection) {
    if (!dictionary.insert(pair).second) throw std::invalid_argument("The key is already in the dictionary");
  }
  return dictionary;
}

}  // namespace ink::CollectionUtil
