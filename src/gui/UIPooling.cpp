/*
 * Lists the XML templates directly inside one folder and creates the node of each only when it is
 * wanted. Load fills the list, OnSpawnUI builds the entries marked in advance, and Spawn finds an
 * entry and activates its node. Both of the latter go through InstanceOf, which builds a node only
 * while the entry's handle is empty.
 */
#include "gui/UIPooling.h"

#include <algorithm>

#include "platform/base/Assets.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(UIPooling);

void UIPooling::Load(TemplateReader& reader) {
  reader.Require("strRoot", strRoot);
  const std::filesystem::path folder = "templates/" + strRoot;
  for (const std::filesystem::path file : Assets::List(folder.native(), ".xml")) {
    // Templates in subfolders are left out.
    if (file.parent_path() == folder) uIPoolObjects.push_back({file.stem()});
  }
  // Shortest first, so that a name finds its own template before a longer one that contains it.
  std::ranges::stable_sort(uIPoolObjects, {}, [](const UIPoolObject& entry) { return entry.name.size(); });

  for (const std::string& name : reader.Get<std::vector<std::string>>("preInstance", {})) {
    const auto entry = std::ranges::find(uIPoolObjects, name, &UIPoolObject::name);
    if (entry == uIPoolObjects.end()) reader.Fail("has no template \"" + name + "\" in " + strRoot);
    entry->preInstance = true;
  }
}

// Builds the node inactive, so that building in advance shows nothing.
Node& UIPooling::InstanceOf(UIPoolObject& entry) const {
  if (!entry.tfSpawned)
    entry.tfSpawned = Template::Load(strRoot + '/' + entry.name).InstantiateInactive(&GetNode());
  return *entry.tfSpawned;
}

Node* UIPooling::Spawn(std::string_view name) {
  const auto entry = std::ranges::find_if(
      uIPoolObjects, [&](const UIPoolObject& each) { return each.name.find(name) != std::string::npos; });
  // An empty name is contained in every entry, and would otherwise return the first one.
  if (name.empty() || entry == uIPoolObjects.end()) return nullptr;
  Node& instance = InstanceOf(*entry);
  instance.SetActive(true);
  return &instance;
}

void UIPooling::OnSpawnUI() {
  for (UIPoolObject& entry : uIPoolObjects) {
    if (entry.preInstance) InstanceOf(entry);
  }
}

}  // namespace ink
