#pragma once

#include <string>
#include <string_view>

#include "platform/base/Element.h"

namespace ink {

class Node;

/// A tree of nodes described in "templates/<path>.xml"; docs/templates.md gives the format.
/// Templates are loaded once and live as long as the engine, so a plain pointer to one may be kept.
class Template {
 public:
  Template(std::string path, Element root);

  /// Throws `ContentError` when the file is missing or malformed.
  static const Template& Load(std::string_view path);
  static bool Exists(std::string_view path);

  const std::string& Path() const { return path_; }

  /// The last word of the path, and the name of its instances unless the root has an id.
  std::string_view Name() const;

  /// Builds a copy under `parent`, or at the top of the scene.
  Node& Instantiate(Node* parent = nullptr) const;

  /// Builds a copy that has not been activated, so none of its components has been created yet.
  Node& InstantiateInactive(Node* parent = nullptr) const;

  /// False when the root says active="false".
  bool StartsActive() const { return root_.Get("active", true); }

  const Element& Root() const { return root_; }

 private:
  std::string path_;
  Element root_;
  mutable bool verified_ = false;
};

/// Content names a template by its path; the empty text is no template.
bool FromText(std::string_view text, const Template*& value);

}  // namespace ink
