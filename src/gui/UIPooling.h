#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Keeps one instance of each template in the folder `strRoot`, under its own node. An instance is built at
/// its first use, or during start-up when `preInstance` lists it, and afterwards only shown and hidden.
class UIPooling : public Component {
 public:
  /// Activates the instance of the first template whose name contains `name`. Null when there is none.
  Node* Spawn(std::string_view name);
  void Despawn(Node& instance) const { instance.SetActive(false); }

  /// Builds the instances that are wanted in advance.
  void OnSpawnUI();

  void Load(TemplateReader& reader) override;

 private:
  struct UIPoolObject {
    std::string name;
    bool preInstance = false;
    Handle<Node> tfSpawned;
  };

  Node& InstanceOf(UIPoolObject& entry) const;

  std::string strRoot;
  std::vector<UIPoolObject> uIPoolObjects;
};

}  // namespace ink
