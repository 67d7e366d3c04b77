#pragma once

#include "platform/scene/Component.h"

namespace ink {

class BaseCharacter;
struct Contact;

/// Marks a collider as a fighter's body: whatever finds it deals its hit to `parent`.
class HitboxArea : public Component {
 public:
  /// The fighter whose body the query met; null when it met something else.
  static BaseCharacter* VictimOf(const Contact& contact);

  Handle<BaseCharacter> parent;

 private:
  void OnCreate() override;
};

}  // namespace ink
