#pragma once

#include "platform/scene/SingletonMono.h"

namespace ink {

/// Loads the stored profile when it is created, and makes it current.
class ProfileAssistant : public SingletonMono<ProfileAssistant> {
 public:
  /// Forgets the stored profile and makes a fresh one current.
  void ClearData();

 private:
  void OnCreate() override;
};

}  // namespace ink
