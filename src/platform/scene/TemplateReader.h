#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Element.h"
#include "platform/scene/Component.h"

namespace ink {

/// A component's view of its template while it loads: its own attributes, and the nodes around it.
/// Whatever is missing or malformed throws `ContentError`, with the file and line.
class TemplateReader {
 public:
  TemplateReader(const Element& element, Component& component, std::vector<Action>& later)
      : element_(element), component_(component), later_(later) {}

  const Element& Source() const { return element_; }

  // --- Attributes

  bool Has(std::string_view name) const { return element_.Has(name); }

  /// Leaves `value` as it is when the attribute is absent.
  template <class T>
  bool Read(std::string_view name, T& value) const {
    return element_.Read(name, value);
  }

  template <class T>
  void Require(std::string_view name, T& value) const {
    element_.Require(name, value);
  }

  template <class T>
  T Get(std::string_view name, T fallback) const {
    return element_.Get(name, std::move(fallback));
  }

  /// Child elements with a lower-case tag are not nodes but data for the component.
  std::vector<const Element*> Children(std::string_view tag) const { return element_.Children(tag); }

  // --- Nodes and their components; `T` is `Node` or a component class

  /// The node with this id below the component's own. "card/icon" is the icon inside the card.
  template <class T>
  void Bind(std::string_view id, Handle<T>& handle) const {
    handle = As<T>(Below(id));
  }

  template <class T>
  void BindOptional(std::string_view id, Handle<T>& handle) const {
    if (Node* node = component_.GetNode().Find(id)) handle = As<T>(*node);
  }

  /// Every node with this id, in tree order; there must be at least one.
  template <class T>
  void BindAll(std::string_view id, std::vector<Handle<T>>& handles) const {
    handles.clear();
    for (Node* node : AllBelow(id)) handles.emplace_back(As<T>(*node));
  }

  /// Another component on the same node.
  template <class T>
  void BindOwn(Handle<T>& handle) const {
    handle = As<T>(component_.GetNode());
  }

  /// The nearest node of the template whose id is the value of the attribute, if that is given.
  template <class T>
  bool ReadRef(std::string_view attribute, Handle<T>& handle) const {
    const Attribute* id = element_.Find(attribute);
    if (id) handle = As<T>(Nearest(*id));
    return id != nullptr;
  }

  // --- Handlers: what buttons below this node may name in onClick

  void Handler(std::string name, Action handler) const;

  template <class C>
  void Handler(std::string name, void (C::*method)()) const {
    Handler(std::move(name), [self = static_cast<C*>(&component_), method] { (self->*method)(); });
  }

  /// The method is given the button's `arg`, read as an `Arg`.
  template <class C, class Arg>
  void Handler(std::string name, void (C::*method)(Arg)) const {
    auto call = [self = static_cast<C*>(&component_), method,
                 source = element_.source](std::string_view text) {
      std::remove_cvref_t<Arg> arg{};
      if (!FromText(text, arg)) source.Fail("a button's arg is malformed: \"" + std::string(text) + '"');
      (self->*method)(arg);
    };
    component_.GetNode().AddHandler(std::move(name), std::move(call));
  }

  /// Runs `step` once every component of the template has loaded. The reader is gone by then; `Source()`
  /// is not.
  void Later(Action step) const { later_.push_back(std::move(step)); }

  [[noreturn]] void Fail(std::string_view message) const { element_.Fail(message); }

 private:
  template <class T>
  T& As(Node& node) const {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      if (T* component = node.Get<T>()) return *component;
      FailMissingComponent(node, typeid(T));
    }
  }

  Node& Below(std::string_view id) const;
  std::vector<Node*> AllBelow(std::string_view id) const;
  Node& Nearest(const Attribute& id) const;
  [[noreturn]] void FailMissingComponent(const Node& node, const std::type_info& type) const;

  const Element& element_;
  Component& component_;
  std::vector<Action>& later_;
};

}  // namespace ink
