#pragma once

#include <any>

namespace ink {

/// What a dialog is opened with: one record of any plain type, or nothing.
class DialogParams {
 public:
  DialogParams() = default;

  template <class Record>
  DialogParams(Record record) : record_(std::move(record)) {}

  /// Null when the caller gave none, or another kind.
  template <class Record>
  const Record* As() const {
    return std::any_cast<Record>(&record_);
  }

  template <class Record>
  Record OrDefault() const {
    return As<Record>() ? *As<Record>() : Record{};
  }

 private:
  std::any record_;
};

}  // namespace ink
