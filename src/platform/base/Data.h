#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FromText.h"

namespace ink {

/// One value of a JSON content file, which remembers where it was written so that every complaint gives
/// file, line and value. All failures throw `ContentError`.
///
/// `As<T>()` reads numbers, booleans, strings, `Vec2` as [x, y], vectors, arrays, optionals, anything with
/// a `FromText` overload (enums, colours, templates) and any record with a `FromData(const Data&, T&)`.
class Data {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  static Data Load(std::string_view assetPath);
  static Data Parse(std::string_view text, std::string_view fileName);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  /// This value's name in its object.
  const std::string& Key() const { return key_; }
  const std::string& File() const { return *file_; }
  int Line() const { return line_; }

  /// The elements of an array.
  std::span<const Data> Items() const;

  /// The members of an object, in the order written.
  std::span<const Data> Members() const;

  const Data* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  /// A member or element that must be there.
  const Data& operator[](std::string_view key) const;
  const Data& At(size_t index) const;

  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }

  /// Reads the member if it is there, and answers whether it was.
  template <class T>
  bool Read(std::string_view key, T& value) const {
    const Data* member = Find(key);
    if (member) member->Into(value);
    return member != nullptr;
  }

  template <class T>
  void Require(std::string_view key, T& value) const {
    (*this)[key].Into(value);
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    Read(key, fallback);
    return fallback;
  }

  /// Lays this value over `base`: objects merge member by member, anything else is replaced.
  Data Over(const Data& base) const;

  /// Fails on the first member, at any depth, that nothing has asked for: a misspelt name.
  void RejectUnread() const;

  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class DataParser;

  void Expect(Kind kind, std::string_view what) const;
  void Into(bool& value) const;
  void Into(int& value) const;
  void Into(float& value) const;
  void Into(double& value) const;
  void Into(Vec2& value) const;

  template <class T>
  void Into(std::vector<T>& values) const {
    values.clear();
    for (const Data& item : Items()) values.push_back(item.As<T>());
  }

  template <class T, size_t N>
  void Into(std::array<T, N>& values) const {
    if (Items().size() != N) Fail("expected " + std::to_string(N) + " items");
    for (size_t i = 0; i < N; ++i) children_[i].Into(values[i]);
  }

  template <class T>
  void Into(std::optional<T>& value) const {
    value = IsNull() ? std::nullopt : std::optional<T>(As<T>());
  }

  template <class T>
  void Into(T& value) const {
    if constexpr (requires { FromData(*this, value); }) {
      FromData(*this, value);
    } else {
      Expect(Kind::String, "a string");
      if (!FromText(text_, value)) Fail("unknown name or malformed value");
    }
  }

  Kind kind_ = Kind::Null;
  mutable bool wasRead_ = false;
  int line_ = 0;
  double number_ = 0;
  std::string key_;
  std::string text_;
  std::vector<Data> children_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace ink
