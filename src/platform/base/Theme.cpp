/*
 * Parses the theme into two maps, one of colours and one of styles, and answers lookups by name
 * from them. Parsing happens in the constructor of the shared ThemeFile, and an entry replaces an
 * earlier one of the same name.
 */
#include "platform/base/Theme.h"

#include <map>

#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "platform/base/Element.h"
#include "platform/base/Global.h"

namespace ink {
namespace {

constexpr std::string_view kFile = "theme.xml";

struct ThemeFile {
  ThemeFile() {
    const Element root = Element::Load(kFile);
    for (const Element* color : root.Children("color")) {
      if (!color->Require<std::string>("value").starts_with('#')) color->Fail("needs a value like #rrggbb");
      colors[color->Require<std::string>("name")] = color->Require<Color>("value");
    }
    for (const Element* style : root.Children("style")) {
      Element& stored = styles[style->Require<std::string>("name")] = *style;
      // The name serves as the map's key only; left in, it would count among the attributes that
      // the style hands on. The erasing works on the stored copy, not on the loaded tree.
      std::erase_if(stored.attributes, [](const Attribute& attribute) { return attribute.name == "name"; });
    }
  }

  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, Element, std::less<>> styles;
};

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
  const auto& colors = Global<ThemeFile>().colors;
  const auto found = colors.find(name);
  return found == colors.end() ? std::nullopt : std::optional(found->second);
}

Color Theme::GetColor(std::string_view name) {
  if (const std::optional<Color> color = FindColor(name)) return *color;
  throw ContentError(fmt::format("assets/{}: there is no colour \"{}\"", kFile, name));
}

const Element* Theme::FindStyle(std::string_view name) {
  const auto& styles = Global<ThemeFile>().styles;
  const auto found = styles.find(name);
  return found == styles.end() ? nullptr : &found->second;
}

}  // namespace ink
