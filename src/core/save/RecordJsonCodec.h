#pragma once

// The workings of RecordJson.h, for the one source file of each layer that names its stored records.

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/save/DateTimeHelper.h"
#include "core/save/RecordJson.h"
#include "platform/base/FromText.h"
#include "platform/base/Saturate.h"

/// Defines `Write` and `Read` for a record. Write it once, inside the namespace `ink::RecordJson`.
#define INK_STORED_RECORD(Record)            \
  template std::string Write(const Record&); \
  template Record Read(std::string_view)

namespace ink::RecordJson {
namespace detail {

using Json = nlohmann::ordered_json;

template <class T>
concept Plain = std::same_as<T, bool> || std::same_as<T, std::string>;
template <class T>
concept Whole = std::same_as<T, int> || std::is_enum_v<T>;
template <class T>
concept NumberedMap = requires { typename T::mapped_type; };

/// Visits a record's fields to build its object.
struct Writer {
  template <class T>
  static Json Encode(T value) {
    if constexpr (Plain<T> || Whole<T>) {
      return value;
    } else if constexpr (std::same_as<T, DateTime>) {
      return DateTimeHelper::ToStoredText(value);
    } else if constexpr (NumberedMap<T>) {
      Json members = Json::object();
      for (const auto& [number, item] : value) members[std::to_string(number)] = Encode(item);
      return members;
    } else if constexpr (std::ranges::range<T>) {
      Json items = Json::array();
      for (const typename T::value_type item : value) items.push_back(Encode(item));
      return items;
    } else {
      Writer writer;
      value.Fields(writer);
      return writer.object;
    }
  }

  void operator()(const char* name, const auto& value) { object[name] = Encode(value); }
  void Derived(const char* name, int value) { object[name] = value; }

  Json object = Json::object();
};

inline void Expect(bool holds, const char* what) {
  if (!holds) throw std::invalid_argument(std::string("expected ") + what);
}

/// Visits a record's fields to give one member of the text to the field of its name. Going member by member
/// lets the later win where two names share a field.
struct Reader {
  template <class T>
  static void Decode(const Json& json, T& value) {
    if constexpr (Plain<T>) {
      value = json.get<T>();
    } else if constexpr (Whole<T>) {
      Expect(json.is_number(), "a number");
      value = static_cast<T>(TruncateToInt(json.get<double>()));
    } else if constexpr (std::same_as<T, DateTime>) {
      const std::optional<DateTime> date = DateTimeHelper::FromStoredText(json.get<std::string>());
      Expect(date.has_value(), "a date");
      value = *date;
    } else if constexpr (std::ranges::range<T> && !NumberedMap<T>) {
      DecodeList(json, value);
    } else {
      Expect(json.is_object(), "an object");
      for (const auto& member : json.items()) DecodeMember(member.key(), member.value(), value);
    }
  }

  template <class List>
  static void DecodeList(const Json& json, List& list) {
    Expect(json.is_array(), "a list");
    if constexpr (requires { list.resize(0); }) list.resize(json.size());
    Expect(list.size() == json.size(), "another number of items");
    for (size_t index = 0; index < list.size(); ++index) {
      typename List::value_type item{};
      Decode(json[index], item);
      list[index] = std::move(item);
    }
  }

  template <class T>
  static void DecodeMember(std::string_view key, const Json& json, T& owner) {
    if (json.is_null()) return;
    if constexpr (NumberedMap<T>) {
      int number = 0;
      Expect(FromText(key, number), "a number as the name");
      Decode(json, owner[number]);
    } else {
      Reader reader{key, json};
      owner.Fields(reader);
    }
  }

  void operator()(std::string_view name, auto& value) const {
    if (name == key) Decode(member, value);
  }
  void Derived(std::string_view, int) const {}

  std::string_view key;
  const Json& member;
};

}  // namespace detail

template <class Record>
std::string Write(const Record& record) {
  // A name that the player typed may be cut in the middle of a character.
  return detail::Writer::Encode(record).dump(-1, ' ', false, detail::Json::error_handler_t::replace);
}

template <class Record>
Record Read(std::string_view text) {
  try {
    Record record;
    detail::Reader::Decode(detail::Json::parse(text), record);
    return record;
  } catch (const detail::Json::exception& error) {
    throw std::invalid_argument(error.what());
  }
}

}  // namespace ink::RecordJson
