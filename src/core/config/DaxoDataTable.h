#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ink {

/// A table of rows in authoring order. The lookups by key need `T::Key()`.
template <class T>
struct DaxoDataTable {
  int Count() const { return static_cast<int>(records.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }

  /// The row at a position. Throws `std::out_of_range` outside the table.
  const T& operator[](int index) const {
    if (!Contains(index)) {
      throw std::out_of_range("no row " + std::to_string(index) + " in a table of " +
                              std::to_string(Count()));
    }
    return records[index];
  }

  /// The first row with this key, or null.
  template <class Key>
  const T* GetRecord(const Key& value) const {
    for (const T& record : records) {
      if (record.Key() == value) {
        return &record;
      }
    }
    return nullptr;
  }

  /// Every row with this key, in a table sorted by key: those below the row that the search hits, nearest
  /// first, then that row and those above it. Empty when no row has the key.
  template <class Key>
  std::optional<std::vector<const T*>> GetRecords(const Key& value) const {
    const std::optional<int> hit = BinarySearch(value);
    if (!hit) {
      return std::nullopt;
    }
    std::vector<const T*> found;
    for (int index = *hit - 1; index >= 0 && records[index].Key() == value; --index) {
      found.push_back(&records[index]);
    }
    for (int index = *hit; index < Count() && records[index].Key() == value; ++index) {
      found.push_back(&records[index]);
    }
    return found;
  }

  std::vector<T> records;

 private:
  template <class Key>
  std::optional<int> BinarySearch(const Key& value) const {
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
      const int middle = low + (high - low) / 2;
      if (records[middle].Key() == value) {
        return middle;
      }
      if (records[middle].Key() > value) {
        high = middle - 1;
      } else {
        low = middle + 1;
      }
    }
    return std::nullopt;
  }
};

}  // namespace ink
