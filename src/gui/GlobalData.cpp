#include <map>

#include "platform/base/Global.h"
#include "platform/scene/Component.h"

namespace ink {
namespace {

/// Keeps its node across scenes, one of each name: a newcomer replaces its namesake, except that the first
/// event system stays.
class GlobalData : public Component {
  struct Kept {
    std::map<std::string, Handle<Node>> cache;
  };

  void OnCreate() override {
    Node& node = GetNode();
    node.KeepAcrossScenes();
    Handle<Node>& kept = Global<Kept>().cache[node.Name()];
    const bool elderStays = kept && node.Name() == "!EventSystem";
    if (Node* spare = elderStays ? &node : std::exchange(kept, node).Get()) {
      spare->SetActive(false);
      spare->Destroy();
    }
  }
};

/// Keeps its node across scenes, whatever its name.
class KeepAlive : public Component {
  void OnStart() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace

INK_COMPONENT(GlobalData);
INK_COMPONENT(KeepAlive);

}  // namespace ink
