#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FromText.h"

namespace ink {

/// Where something was written.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view message) const;
};

struct Attribute {
  std::string name;
  std::string value;
  SourceLine source;
  mutable bool wasRead = false;

  [[noreturn]] void Fail(std::string_view message) const;
};

/// One element of an XML content file. It notes which attributes were asked for, so that a misspelt one
/// can be refused. All failures throw `ContentError`.
struct Element {
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  SourceLine source;
  mutable bool wasRead = false;

  /// The root element of an asset.
  static Element Load(std::string_view assetPath);
  static Element Parse(std::string_view text, std::string_view fileName);

  const Attribute* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  /// Reads the attribute if it is there, and answers whether it was. Any type with a `FromText` will do.
  template <class T>
  bool Read(std::string_view name, T& value) const {
    const Attribute* attribute = Find(name);
    if (attribute && !FromText(attribute->value, value)) attribute->Fail("unknown name or malformed value");
    return attribute != nullptr;
  }

  template <class T>
  void Require(std::string_view name, T& value) const {
    if (!Read(name, value)) Fail("needs the attribute \"" + std::string(name) + '"');
  }

  template <class T>
  T Require(std::string_view name) const {
    T value{};
    Require(name, value);
    return value;
  }

  template <class T>
  T Get(std::string_view name, T fallback) const {
    Read(name, fallback);
    return fallback;
  }

  /// The child elements with this tag.
  std::vector<const Element*> Children(std::string_view childTag) const;

  /// Fails on the first attribute or element, at any depth, that nothing has asked for.
  void RejectUnread() const;

  [[noreturn]] void Fail(std::string_view message) const;
};

}  // namespace ink
