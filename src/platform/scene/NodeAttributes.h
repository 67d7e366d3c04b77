#pragma once

namespace ink {

struct Element;
class Node;

/// Reads what every element of a template may say of its node: place, rectangle, opacity, tag and layer.
void ReadNodeAttributes(const Element& element, Node& node);

}  // namespace ink
