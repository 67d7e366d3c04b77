#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class Template;

/// Lends out instances of templates and takes them back, so that a fight builds nothing twice. Idle
/// instances wait, inactive, under the pool's node; the pool goes by that node's name.
class Pool : public Component {
 public:
  /// The running pool of that name, if there is one.
  static Pool* Find(std::string_view name);

  /// Makes `preload` idle instances, unless the pool knows the template already.
  void Register(const Template& source, int preload = 0);
  bool Knows(const Template& source) const;
  /// Every template registered, in the order it was.
  const std::vector<const Template*>& Known() const { return known_; }

  /// An active instance at a world position, with its template's scale, opacity and (unless one is given)
  /// rotation. It hangs under `parent`, or under the pool.
  Node& Spawn(const Template& source, Vec2 position = Vec2(0), Node* parent = nullptr);
  Node& Spawn(const Template& source, Vec2 position, float rotation, Node* parent = nullptr);

  int SpawnedCount() const;

  /// Takes the instance back, ending its timed return and its tweens and delayed calls. Does nothing for a
  /// node that is not out.
  void Despawn(Node* instance);

  /// Takes it back after that much scaled time. Of several such requests the earliest holds.
  void Despawn(Node* instance, float seconds);

  void DespawnAll();

 private:
  struct Instance {
    const Template* source = nullptr;
    Handle<Node> node;
    Vec2 scale{1};
    float rotation = 0;
    float opacity = 1;
    bool out = false;
    std::optional<float> returnIn;
  };

  void OnCreate() override;
  void Update() override;

  Instance& Build(const Template& source);
  Node& Lend(const Template& source, Node* parent);
  Node& Activate(Node& node, Vec2 position);
  Instance* FindOut(const Node* node);

  std::vector<const Template*> known_;
  std::vector<Instance> instances_;
};

}  // namespace ink
