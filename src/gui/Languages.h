#pragma once

#include <cstddef>

/// The player's language. A row is a place in the picker: English, Vietnamese, Japanese, Portuguese, Spanish.
namespace ink::Languages {

/// Speaks the stored language; at the first start, stores the device's if the game defaults to it.
void ApplyStored();

/// English for a stored number that is none of the five.
size_t StoredRow();

/// Stores and speaks it; English for a row that does not exist.
void Choose(size_t row);

}  // namespace ink::Languages
