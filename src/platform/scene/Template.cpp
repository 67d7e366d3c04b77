/*
 * Turns expanded elements into nodes with components, and keeps every loaded template in a global
 * library. `InstantiateInactive` switches the root node off, has `Builder` make the whole tree,
 * and only then loads the components, so that they can look up any node in it. `Instantiate`
 * activates the result afterwards. If a step throws, the half-built root is destroyed and the
 * exception passed on.
 */
#include "platform/scene/Template.h"

#include <cctype>
#include <map>

#include "platform/base/Assets.h"
#include "platform/base/ContentCheck.h"
#include "platform/base/Global.h"
#include "platform/scene/NodeAttributes.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/TemplateExpansion.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

// A `std::map` leaves its entries in place as it grows, so references handed out by `Load` stay
// valid.
struct Library {
  std::map<std::string, Template, std::less<>> templates;
};

/// Builds the nodes of one instance, and only then loads their components, innermost first.
class Builder {
 public:
  void Build(const Element& element, Node& node) {
    ReadNodeAttributes(element, node);
    // Positions are kept as indexes, because attaching components further down may reallocate the
    // vector.
    const size_t firstOwn = unloaded_.size();
    if (element.tag == "Scene") {
      // The result is not needed here; asking for it marks the attribute as read, for the sake of
      // `RejectUnread`.
      element.Get<std::vector<const Template*>>("preload", {});
    } else if (element.tag != "Node") {
      Attach(element.tag, element, node);
    }
    for (const Element* extra : element.Children("Add"))
      Attach(extra->Require<std::string>("component"), *extra, node);
    const size_t firstBelow = unloaded_.size();

    for (const Element& child : element.children) {
      // Only a capitalised tag makes a node. Other elements are left unmarked, so that one no
      // component reads can still be rejected.
      if (child.tag == "Add" || !std::isupper(static_cast<unsigned char>(child.tag.front()))) continue;
      child.wasRead = true;
      Node& below = Node::Create(child.Get("id", child.tag), &node);
      below.SetActive(child.Get("active", true));
      Build(child, below);
    }
    const auto at = [this](size_t index) { return unloaded_.begin() + static_cast<std::ptrdiff_t>(index); };
    // Moves the node's own components behind those below it: own 1, 2 and below 3, 4 turn from 1 2
    // 3 4 into 3 4 1 2. Entries before `firstOwn` belong to nodes handled earlier and stay put.
    std::rotate(at(firstOwn), at(firstBelow), unloaded_.end());
  }

  void LoadComponents() {
    std::vector<Action> later;
    for (const auto& [element, component] : unloaded_) {
      TemplateReader reader(*element, *component, later);
      component->Load(reader);
    }
    // These steps wait until every component has loaded, so they may rely on the others' data.
    for (const Action& step : later) step();
  }

 private:
  void Attach(const std::string& name, const Element& element, Node& node) {
    std::unique_ptr<Component> component = CreateComponent(name);
    if (!component) element.Fail("names the unknown component \"" + name + '"');
    component->SetEnabled(element.Get("enabled", true));
    unloaded_.emplace_back(&element, &node.Attach(std::move(component)));
  }

  std::vector<std::pair<const Element*, Component*>> unloaded_;
};

}  // namespace

Template::Template(std::string path, Element root) : path_(std::move(path)), root_(std::move(root)) {}

const Template& Template::Load(std::string_view path) {
  auto& templates = Global<Library>().templates;
  if (const auto found = templates.find(path); found != templates.end()) return found->second;
  // The expansion comes before the insertion, so a template that fails to expand is not stored,
  // and a later call tries again.
  return templates.try_emplace(std::string(path), std::string(path), ExpandTemplate(path)).first->second;
}

bool Template::Exists(std::string_view path) {
  return Global<Library>().templates.contains(path) || Assets::Exists(TemplateFile(path));
}

std::string_view Template::Name() const { return std::string_view(path_).substr(path_.rfind('/') + 1); }

Node& Template::InstantiateInactive(Node* parent) const {
  Node& node = Node::Create(root_.Require<std::string>("id"), parent);
  node.SetActive(false);
  try {
    Builder builder;
    builder.Build(root_, node);
    builder.LoadComponents();
    // What nobody reads is known only after a full build. The root's `active` is read here by
    // hand, since building does not look at it. One success is enough, and later copies skip the
    // check.
    if (!verified_) {
      root_.Get("active", true);
      root_.RejectUnread();
      verified_ = true;
    }
  } catch (...) {
    node.Destroy();
    throw;
  }
  return node;
}

Node& Template::Instantiate(Node* parent) const {
  Node& node = InstantiateInactive(parent);
  node.SetActive(StartsActive());
  return node;
}

bool FromText(std::string_view text, const Template*& value) {
  // An unknown path returns false and leaves `value` alone, while a file that exists but is
  // malformed throws from `Load`.
  if (!text.empty() && !Template::Exists(text)) return false;
  value = text.empty() ? nullptr : &Template::Load(text);
  return true;
}

INK_CONTENT_CHECK(Templates) {
  for (const std::string& path : WholeTemplates()) {
    check.Try([&] { Template::Load(path).InstantiateInactive().Destroy(); });
    // Removes each copy before the next is built, so that they do not pile up.
    Global<SceneTree>().DestroyDoomed();
  }
}

}  // namespace ink
