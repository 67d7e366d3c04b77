#pragma once

#include <string_view>
#include <vector>

/// Depth-first searches by name below a node. The node itself is never a candidate.
namespace ink {

class Node;

Node* FindDeepChild(const Node& aParent, std::string_view aName);
Node* FindDeepChildWithStartName(const Node& aParent, std::string_view startName);

/// Every descendant whose name begins with `startName`, without looking inside a match.
std::vector<Node*> FindDeepChildsWithStartName(const Node& aParent, std::string_view startName);

/// The first such descendant, together with those of its siblings whose names begin the same way.
std::vector<Node*> FindChildsSameDeep(const Node& trans, std::string_view startName);

}  // namespace ink
