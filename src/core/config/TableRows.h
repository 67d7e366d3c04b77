#pragma once

#include <string_view>

#include "platform/base/Data.h"

/// What the loaders of the tables share. Every failure is a `ContentError` with file, line and value.
namespace ink::TableRows {

/// A whole number within `low`..`high`.
int Ranged(const Data& value, int low, int high);
int Positive(const Data& value);
/// Fails unless the list has at least that many items.
std::span<const Data> AtLeast(const Data& list, int count);
std::span<const Data> Exactly(const Data& list, int count);
/// Rows that are found by position state their id for the reader's sake; this holds the two together.
int PositionalId(const Data& row, int position);

}  // namespace ink::TableRows
