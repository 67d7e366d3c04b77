#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace ink {

/// An overlay outside the dialog stack: a fight's result, a toast, the language picker. Its template is
/// "ui/Popup/<name>", and it is open while its node is active.
class Popup : public Component {
 public:
  virtual void Show() { SetActive(true); }

  /// Builds the popup, inactive, in front of the other children of `parent`.
  static Popup& Create(std::string_view name, Node& parent);

  /// The same, unless `cache` holds it already.
  template <class T>
  static T& Reuse(Handle<T>& cache, std::string_view name, Node& parent) {
    if (!cache) cache = dynamic_cast<T&>(Create(name, parent));
    cache->GetNode().SetAsLastSibling();
    return *cache;
  }
};

/// The banner that announces a change in the team's power.
class PowerBanner : public Popup {
 public:
  virtual void OnShow(int power, int powerUp) = 0;
};

}  // namespace ink
