#pragma once

#include <string>
#include <typeinfo>

#include "platform/base/Global.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace ink {

/// The class's name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

/// Base of a manager that lives on a node and is reached from everywhere as `T::I()`. The scene owns it:
/// one that must outlive a scene change sits on a kept node.
template <class T>
class SingletonMono : public Component {
 public:
  /// The known instance, else the first on an active node, else a new one on a node named "[@T]".
  static T& I() {
    if (T* existing = Existing()) return *existing;
    Node& node = Node::Create("[@" + SimpleTypeName(typeid(T)) + "]");
    // Activated last, so that the instance can already ask for itself and for the flag in `OnCreate`.
    node.SetActive(false);
    T& created = node.Add<T>();
    Global<Cache>() = {created, true};
    node.SetActive(true);
    return created;
  }

  /// As `I()`, but empty where that would make one.
  static T* Existing() {
    Cache& cache = Global<Cache>();
    if (!cache.singleton) cache = {Scenes::Find<T>(), false};
    return cache.singleton;
  }

  /// True when `I()` had to make the present instance.
  static bool IsInstanceNew() { return Existing() && Global<Cache>().isInstanceNew; }

 private:
  struct Cache {
    Handle<T> singleton;
    bool isInstanceNew = false;
  };
};

/// A singleton that registers itself when it is created. A second instance is tolerated and not registered.
template <class T>
class ManualSingletonMono : public Component {
 public:
  static T* I() { return Global<Registered>().instance; }

  /// Names the node after the class.
  void Reset() { GetNode().SetName(SimpleTypeName(typeid(T))); }

 protected:
  void OnCreate() override {
    if (!I()) Global<Registered>().instance = static_cast<T*>(this);
  }

 private:
  struct Registered {
    Handle<T> instance;
  };
};

}  // namespace ink
