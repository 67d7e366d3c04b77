#include "platform/base/Data.h"

#include <limits>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/Assets.h"

namespace ink {

/// Builds a `Data` tree from the JSON library's parse events, noting the line that the stream has reached.
class DataParser final : public nlohmann::json::json_sax_t {
 public:
  DataParser(std::string_view text, std::string_view fileName)
      : text_(text), stream_(std::string(text)), file_(std::make_shared<const std::string>(fileName)) {}

  Data Run() {
    Data document;
    open_ = {&document};
    nlohmann::json::sax_parse(stream_, this, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(document.children_.front());
  }

  bool null() override { return Add(Data::Kind::Null); }
  bool boolean(bool value) override { return Add(Data::Kind::Bool, value); }
  bool number_integer(number_integer_t value) override { return AddNumber(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return AddNumber(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return AddNumber(value); }
  bool string(string_t& value) override { return Add(Data::Kind::String, 0, std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Data::Kind::Object); }
  bool start_array(size_t) override { return Open(Data::Kind::Array); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    for (const Data& sibling : open_.back()->children_) {
      if (sibling.key_ == name)
        throw ContentError(*file_, Line(), fmt::format("\"{}\" is given twice", name));
    }
    key_ = std::move(name);
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw ContentError(*file_, Line(), error.what());
  }

 private:
  int Line() {
    // The parser has read one character past a number, and that one may be the line's end.
    const auto consumed = static_cast<size_t>(stream_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
    for (; counted_ + 1 < consumed; ++counted_) line_ += text_[counted_] == '\n';
    return line_;
  }

  bool Add(Data::Kind kind, double number = 0, std::string text = {}) {
    Data& value = open_.back()->children_.emplace_back();
    value.kind_ = kind;
    value.line_ = Line();
    value.number_ = number;
    value.key_ = std::exchange(key_, {});
    value.text_ = std::move(text);
    value.file_ = file_;
    return true;
  }

  bool AddNumber(double number) { return Add(Data::Kind::Number, number); }

  bool Open(Data::Kind kind) {
    Add(kind);
    open_.push_back(&open_.back()->children_.back());
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  std::istringstream stream_;
  std::shared_ptr<const std::string> file_;
  std::vector<Data*> open_;
  std::string key_;
  size_t counted_ = 0;
  int line_ = 1;
};

Data Data::Load(std::string_view assetPath) { return Parse(Assets::Read(assetPath), assetPath); }

Data Data::Parse(std::string_view text, std::string_view fileName) {
  return DataParser(text, fileName).Run();
}

std::span<const Data> Data::Items() const {
  Expect(Kind::Array, "a list");
  return children_;
}

std::span<const Data> Data::Members() const {
  Expect(Kind::Object, "an object");
  for (const Data& member : children_) member.wasRead_ = true;
  return children_;
}

const Data* Data::Find(std::string_view key) const {
  Expect(Kind::Object, "an object");
  const auto found = std::ranges::find(children_, key, &Data::key_);
  if (found == children_.end()) return nullptr;
  found->wasRead_ = true;
  return &*found;
}

const Data& Data::operator[](std::string_view key) const {
  if (const Data* member = Find(key)) return *member;
  Fail(fmt::format("\"{}\" is missing", key));
}

const Data& Data::At(size_t index) const {
  if (index >= Items().size()) Fail(fmt::format("expected at least {} items", index + 1));
  return children_[index];
}

Data Data::Over(const Data& base) const {
  if (!IsObject() || !base.IsObject()) return *this;
  Data merged = *this;
  merged.children_ = base.children_;
  for (const Data& member : children_) {
    const auto inherited = std::ranges::find(merged.children_, member.key_, &Data::key_);
    if (inherited == merged.children_.end()) {
      merged.children_.push_back(member);
    } else {
      *inherited = member.Over(*inherited);
    }
  }
  return merged;
}

void Data::RejectUnread() const {
  for (const Data& child : children_) {
    if (IsObject() && !child.wasRead_) child.Fail("unknown member");
    child.RejectUnread();
  }
}

void Data::Fail(std::string_view message) const {
  std::string value;
  switch (kind_) {
    case Kind::Null: value = "null"; break;
    case Kind::Bool: value = number_ != 0 ? "true" : "false"; break;
    case Kind::Number: value = fmt::format("{}", number_); break;
    case Kind::String: value = fmt::format("\"{}\"", text_); break;
    case Kind::Array: value = "[...]"; break;
    case Kind::Object: value = "{...}"; break;
  }
  const std::string name = key_.empty() ? "" : fmt::format("\"{}\": ", key_);
  throw ContentError(*file_, line_, fmt::format("{}{}: {}", name, value, message));
}

void Data::Expect(Kind kind, std::string_view what) const {
  if (kind_ != kind) Fail(fmt::format("expected {}", what));
}

void Data::Into(bool& value) const {
  Expect(Kind::Bool, "true or false");
  value = number_ != 0;
}

void Data::Into(int& value) const {
  Expect(Kind::Number, "a whole number");
  if (number_ != std::trunc(number_) || std::abs(number_) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number");
  }
  value = static_cast<int>(number_);
}

void Data::Into(double& value) const {
  Expect(Kind::Number, "a number");
  value = number_;
}

void Data::Into(float& value) const { value = static_cast<float>(As<double>()); }

void Data::Into(Vec2& value) const {
  const auto [x, y] = As<std::array<float, 2>>();
  value = {x, y};
}

}  // namespace ink
