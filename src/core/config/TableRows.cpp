/*
 * Checks the size and values of table data as loaders read it. A function hands back the checked
 * value or items when the rule holds, and otherwise calls `Fail` on the node at fault.
 */
#include "core/config/TableRows.h"

#include <limits>

#include <fmt/core.h>

namespace ink::TableRows {

int Ranged(const Data& value, int low, int high) {
  const int number = value.As<int>();
  if (number < low || number > high) value.Fail(fmt::format("expected {} to {}", low, high));
  return number;
}

int Positive(const Data& value) { return Ranged(value, 1, std::numeric_limits<int>::max()); }

// The span owns nothing, so the data behind it must outlive its use.
std::span<const Data> AtLeast(const Data& list, int count) {
  if (std::ssize(list.Items()) < count) list.Fail(fmt::format("expected at least {} items", count));
  return list.Items();
}

std::span<const Data> Exactly(const Data& list, int count) {
  if (std::ssize(list.Items()) != count) list.Fail(fmt::format("expected {} items", count));
  return list.Items();
}

int PositionalId(const Data& row, int position) {
  // Fails on the id itself rather than the row, so the report points at the number to change.
  if (row["id"].As<int>() != position)
    row["id"].Fail(fmt::format("expected the row's position, {}", position));
  return position;
}

}  // namespace ink::TableRows
