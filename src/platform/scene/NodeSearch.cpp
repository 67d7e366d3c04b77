/*
 * Searches a subtree by exact name or by prefix, using recursion over Children(). The
 * single-result searches share FirstBelow and differ in the test they pass; they return null when
 * nothing matches.
 */
#include "platform/scene/NodeSearch.h"

#include "platform/scene/Node.h"

namespace ink {
namespace {

// Goes through a child's whole subtree before its next sibling, so a deep match under an early
// child beats a shallow one further on. Node::Find prefers the shallow one.
template <class Test>
Node* FirstBelow(const Node& parent, const Test& test) {
  for (const auto& child : parent.Children()) {
    if (test(child->Name())) return child.get();
    if (Node* found = FirstBelow(*child, test)) return found;
  }
  return nullptr;
}

}  // namespace

Node* FindDeepChild(const Node& aParent, std::string_view aName) {
  return FirstBelow(aParent, [aName](std::string_view name) { return name == aName; });
}

Node* FindDeepChildWithStartName(const Node& aParent, std::string_view startName) {
  return FirstBelow(aParent, [startName](std::string_view name) { return name.starts_with(startName); });
}

std::vector<Node*> FindDeepChildsWithStartName(const Node& aParent, std::string_view startName) {
  std::vector<Node*> found;
  for (const auto& child : aParent.Children()) {
    if (child->Name().starts_with(startName)) {
      found.push_back(child.get());
    } else {
      for (Node* deeper : FindDeepChildsWithStartName(*child, startName)) found.push_back(deeper);
    }
  }
  return found;
}

std::vector<Node*> FindChildsSameDeep(const Node& trans, std::string_view startName) {
  const Node* first = FindDeepChildWithStartName(trans, startName);
  if (!first) return {};
  std::vector<Node*> found;
  // Parent() is null for a node directly under the root. As `first` lies below `trans`, `trans`
  // must then be the root itself, so its children are the siblings.
  for (const auto& sibling : (first->Parent() ? *first->Parent() : trans).Children()) {
    if (sibling->Name().starts_with(startName)) found.push_back(sibling.get());
  }
  return found;
}

}  // namespace ink
