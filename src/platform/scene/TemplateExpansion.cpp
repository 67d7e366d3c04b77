/*
 * Resolves a template's markup into a plain element tree. `ExpandTemplate` hands the file to
 * `ExpandFile`, which fills its parameters and lets `Expand` walk its elements; an include found
 * there goes back to `ExpandFile` one level deeper, with a scope of its own. Parsed files are
 * shared through the global `Sources`, so expansion builds new elements instead of changing those.
 * The children of an include are expanded in the scope of the file that wrote them, before the
 * included file is opened.
 */
#include "platform/scene/TemplateExpansion.h"

#include <cctype>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "platform/base/Global.h"
#include "platform/base/Theme.h"

namespace ink {
namespace {

// Bounds nested includes as well as chains of styles, so that a cycle ends in an error.
constexpr int kMaxDepth = 16;

struct Sources {
  const Element& Get(std::string_view path) {
    const auto found = parsed.find(path);
    if (found != parsed.end()) return found->second;
    // References into a `std::map` survive later insertions, so a root stays valid while its
    // includes load further files.
    return parsed.emplace(path, Element::Load(TemplateFile(path))).first->second;
  }

  std::map<std::string, Element, std::less<>> parsed;
};

/// What the elements of one file can refer to.
struct Scope {
  std::map<std::string, std::string, std::less<>> values;
  std::vector<Element>* slot = nullptr;  ///< The children of the include, until a <Slot> takes them.
  int depth = 0;
};

void Expand(const Element& source, const Scope& scope, std::vector<Element>& out);

// These two do not mark the attribute as read, as `Element::Find` would.
auto Locate(Element& element, std::string_view name) {
  return std::ranges::find(element.attributes, name, &Attribute::name);
}

// Removing the attribute keeps instructions such as `if`, `style` and `template` out of the
// finished tree.
std::optional<Attribute> Take(Element& element, std::string_view name) {
  const auto found = Locate(element, name);
  if (found == element.attributes.end()) return std::nullopt;
  Attribute taken = std::move(*found);
  element.attributes.erase(found);
  return taken;
}

// An attribute already present wins, so the order of calls sets the precedence: whatever is
// applied first is strongest.
void SetDefault(Element& element, const Attribute& attribute) {
  if (Locate(element, attribute.name) != element.attributes.end()) return;
  element.attributes.push_back({attribute.name, attribute.value, attribute.source});
}

// Replaces each `$` and the letters after it by that parameter's value. With i = 2, "row$i"
// becomes "row2", while a `$` without a letter after it stays. Inserted text is not scanned again,
// so a `$` inside a value is kept as it is.
std::string Substitute(const Attribute& attribute, const Scope& scope) {
  const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0; };
  std::string result;
  std::string_view rest = attribute.value;
  for (size_t dollar; (dollar = rest.find('$')) != std::string_view::npos;) {
    result += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, isLetter));
    const auto value = scope.values.find(name);
    if (!name.empty() && value == scope.values.end())
      attribute.Fail(fmt::format("${} is not a parameter", name));
    result += name.empty() ? "$" : value->second;
    rest.remove_prefix(name.size());
  }
  return result += rest;
}

/// The element without its children. An attribute that is one empty parameter is left out.
Element ExpandHead(const Element& source, const Scope& scope) {
  Element head{.tag = source.tag, .source = source.source};
  for (const Attribute& attribute : source.attributes) {
    std::string value = Substitute(attribute, scope);
    // Leaving the attribute out lets a style or an included root supply a default. An empty `if`
    // must stay, because it means that the condition fails.
    if (value.empty() && !attribute.value.empty() && attribute.name != "if") continue;
    head.attributes.push_back({attribute.name, std::move(value), attribute.source});
  }
  return head;
}

void ApplyStyles(Element& element) {
  // A style may name another one: its `style` attribute is copied along with the rest and taken in
  // the next turn. The element's own values beat the first style, which beats the second.
  for (int depth = 0; const std::optional<Attribute> name = Take(element, "style"); ++depth) {
    const Element* style = Theme::FindStyle(name->value);
    if (!style || depth > kMaxDepth) name->Fail("the theme has no such style");
    for (const Attribute& attribute : style->attributes) SetDefault(element, attribute);
  }
}

/// `use` is the expanded <Include>: its attributes fill the parameters, and the rest go to the root.
Element ExpandFile(std::string_view path, Element use, int depth) {
  if (depth > kMaxDepth) use.Fail("includes itself");
  const Element& root = Global<Sources>().Get(path);
  Scope scope{.slot = &use.children, .depth = depth};
  for (const Element* param : root.Children("Param")) {
    const auto name = param->Require<std::string>("name");
    const std::optional<Attribute> given = Take(use, name);
    const Attribute* fallback = param->Find("default");
    if (!given && !fallback) use.Fail(fmt::format("needs the attribute \"{}\" for {}", name, path));
    // Parameters are filled in file order, so a default may refer to those declared above it; a
    // reference to a later one fails.
    scope.values[name] = given ? given->value : Substitute(*fallback, scope);
  }
  std::vector<Element> expanded;
  Expand(root, scope, expanded);
  // A root dropped by its condition, or a repeat at the top that makes several elements, is caught
  // here.
  if (expanded.size() != 1) root.Fail("must make exactly one node");

  Element& result = expanded.front();
  // From here values are layered from strongest to weakest: the include's own attributes, its
  // style, the root's attributes, and last the file's name as the id. For "ui/button" that last
  // one is "button".
  ApplyStyles(use);
  // The nested include has already given the result an id, from the inner file if nothing else.
  // Unless this root sets one itself, it is dropped, so that this file's name applies.
  if (root.tag == "Include" && !root.Has("id")) Take(result, "id");
  for (const Attribute& attribute : result.attributes) SetDefault(use, attribute);
  SetDefault(use, {"id", std::string(path.substr(path.rfind('/') + 1)), root.source});
  result.attributes = std::move(use.attributes);
  // A <Slot> leaves the list empty; without one, the include's children end up after the root's
  // own.
  for (Element& child : use.children) result.children.push_back(std::move(child));
  return std::move(result);
}

// The scope is a copy, so `i`, `n` and `item` hide outer values of the same name only inside the
// repeat. Three items run with i from 0 to 2 and n from 1 to 3.
void ExpandRepeat(const Element& source, const Element& head, Scope scope, std::vector<Element>& out) {
  const auto items = head.Get<std::vector<std::string>>("each", {});
  // `count` is read only without items, so giving both leaves it unread for the check below.
  const size_t count = items.empty() ? static_cast<size_t>(head.Require<int>("count")) : items.size();
  head.RejectUnread();
  for (size_t i = 0; i < count; ++i) {
    scope.values["i"] = std::to_string(i);
    scope.values["n"] = std::to_string(i + 1);
    if (!items.empty()) scope.values["item"] = items[i];
    for (const Element& child : source.children) Expand(child, scope, out);
  }
}

void Expand(const Element& source, const Scope& scope, std::vector<Element>& out) {
  if (source.tag == "Param") return;
  Element element = ExpandHead(source, scope);
  // Tested before the children are expanded, so a dropped element may contain references that
  // would fail. Only empty text and "false" count as no; "0" keeps the element.
  if (const auto test = Take(element, "if"); test && (test->value.empty() || test->value == "false")) return;
  if (source.tag == "Repeat") return ExpandRepeat(source, element, scope, out);
  if (source.tag == "Slot") {
    // The first <Slot> takes everything, and a second one, or a later turn of a repeat, gets
    // nothing.
    for (Element& child : std::exchange(*scope.slot, {})) out.push_back(std::move(child));
    return;
  }

  for (const Element& child : source.children) Expand(child, scope, element.children);
  if (source.tag == "Include") {
    const std::optional<Attribute> path = Take(element, "template");
    if (!path) element.Fail("needs the attribute \"template\"");
    // Checked before the file is opened, so that the error points at the attribute that names it.
    if (!Assets::Exists(TemplateFile(path->value))) path->Fail("there is no such template");
    out.push_back(ExpandFile(path->value, std::move(element), scope.depth + 1));
  } else {
    ApplyStyles(element);
    out.push_back(std::move(element));
  }
}

}  // namespace

std::string TemplateFile(std::string_view path) { return fmt::format("templates/{}.xml", path); }

std::vector<std::string> WholeTemplates() {
  constexpr std::string_view kFolder = "templates/", kExtension = ".xml";
  std::vector<std::string> paths;
  for (const std::string& file : Assets::List("templates", kExtension)) {
    if (file.find("/parts/") != std::string::npos) continue;
    // Cuts off folder and extension: "templates/ui/menu.xml" becomes "ui/menu", which
    // `TemplateFile` turns back.
    paths.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size()));
  }
  return paths;
}

Element ExpandTemplate(std::string_view path) {
  const Element& root = Global<Sources>().Get(path);
  // Expands the file as if included without attributes, so a parameter that has no default fails.
  return ExpandFile(path, {.tag = root.tag, .source = root.source}, 0);
}

}  // namespace ink
