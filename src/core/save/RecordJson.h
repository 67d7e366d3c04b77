#pragma once

#include <string>
#include <string_view>

/// The stored form of the saved records: one compact JSON object whose members are those that the record's
/// `Fields` names, in that order. Defined for the records named with `INK_STORED_RECORD`.
namespace ink::RecordJson {

template <class Record>
std::string Write(const Record& record);

/// Unknown members are ignored, absent ones keep the value of a new record, and numbers stop at the limits
/// of `int`. Throws `std::invalid_argument` when the text is no JSON or a member is of the wrong kind.
template <class Record>
Record Read(std::string_view text);

}  // namespace ink::RecordJson
