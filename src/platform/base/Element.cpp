#include "platform/base/Element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/base/Assets.h"

namespace ink {
namespace {

/// Turns offsets into lines. Offsets must be asked for in rising order.
struct LineCounter {
  std::string_view text;
  std::shared_ptr<const std::string> file;
  size_t counted = 0;
  int line = 1;

  SourceLine At(std::ptrdiff_t offset) {
    const size_t end = std::min(text.size(), static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    for (; counted < end; ++counted) line += text[counted] == '\n';
    return {file, line};
  }
};

Element Convert(const pugi::xml_node& xml, LineCounter& lines) {
  Element element{.tag = xml.name(), .source = lines.At(xml.offset_debug())};
  for (const pugi::xml_attribute& attribute : xml.attributes()) {
    // Names point into the parser's copy of the text, so they tell how far into the element they stand.
    const SourceLine source = lines.At(xml.offset_debug() + (attribute.name() - xml.name()));
    if (xml.attribute(attribute.name()) != attribute) {
      source.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    }
    element.attributes.push_back({attribute.name(), attribute.value(), source});
  }
  for (const pugi::xml_node& child : xml.children()) {
    if (child.type() != pugi::node_element)
      element.Fail(fmt::format("holds stray text \"{}\"", child.value()));
    element.children.push_back(Convert(child, lines));
  }
  return element;
}

}  // namespace

void SourceLine::Fail(std::string_view message) const {
  throw ContentError(file ? *file : "?", line, message);
}

void Attribute::Fail(std::string_view message) const {
  source.Fail(fmt::format("{}=\"{}\": {}", name, value, message));
}

Element Element::Load(std::string_view assetPath) { return Parse(Assets::Read(assetPath), assetPath); }

Element Element::Parse(std::string_view text, std::string_view fileName) {
  LineCounter lines{text, std::make_shared<const std::string>(fileName)};
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) lines.At(result.offset).Fail(result.description());
  return Convert(document.document_element(), lines);
}

const Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return nullptr;
  found->wasRead = true;
  return &*found;
}

std::vector<const Element*> Element::Children(std::string_view childTag) const {
  std::vector<const Element*> found;
  for (const Element& child : children) {
    if (child.tag != childTag) continue;
    child.wasRead = true;
    found.push_back(&child);
  }
  return found;
}

void Element::RejectUnread() const {
  for (const Attribute& attribute : attributes) {
    if (!attribute.wasRead) attribute.Fail(fmt::format("<{}> has no such attribute", tag));
  }
  for (const Element& child : children) {
    if (!child.wasRead) child.Fail(fmt::format("has no meaning inside <{}>", tag));
    child.RejectUnread();
  }
}

void Element::Fail(std::string_view message) const { source.Fail(fmt::format("<{}> {}", tag, message)); }

}  // namespace ink
