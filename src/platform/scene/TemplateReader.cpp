/*
 * Lets a component that is being loaded find nodes by id and add handlers to its own node. The
 * searches begin at that node and fail with an error when nothing matches, so callers need not
 * test for null or an empty list.
 */
#include "platform/scene/TemplateReader.h"

#include <fmt/core.h>

#include "platform/scene/SingletonMono.h"

namespace ink {
namespace {

// Goes on below a match, so nested nodes of the same name are all collected, outer ones first.
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) found.push_back(child.get());
    CollectNamed(*child, name, found);
  }
}

}  // namespace

void TemplateReader::Handler(std::string name, Action handler) const {
  component_.GetNode().AddHandler(std::move(name),
                                  [handler = std::move(handler)](std::string_view) { handler(); });
}

Node& TemplateReader::Below(std::string_view id) const {
  if (Node* node = component_.GetNode().Find(id)) return *node;
  Fail(fmt::format("needs a node with the id \"{}\" below it", id));
}

std::vector<Node*> TemplateReader::AllBelow(std::string_view id) const {
  // The part before the last slash picks where to search: "list/row" collects every "row" below
  // "list". Without a slash, npos + 1 is 0 and the whole id is the name.
  const size_t slash = id.rfind('/');
  const Node& top = slash == std::string_view::npos ? component_.GetNode() : Below(id.substr(0, slash));
  std::vector<Node*> found;
  CollectNamed(top, id.substr(slash + 1), found);
  if (found.empty()) Fail(fmt::format("needs nodes with the id \"{}\" below it", id));
  return found;
}

Node& TemplateReader::Nearest(const Attribute& id) const {
  // Widens the search one ancestor at a time. At each level the nodes below are tried before the
  // ancestor itself.
  for (Node* around = &component_.GetNode(); around; around = around->Parent()) {
    if (Node* node = around->Find(id.value)) return *node;
    if (around->Name() == id.value) return *around;
  }
  id.Fail("no node has this id");
}

void TemplateReader::FailMissingComponent(const Node& node, const std::type_info& type) const {
  Fail(fmt::format("needs \"{}\" to be a {}", node.Name(), SimpleTypeName(type)));
}

}  // namespace ink
