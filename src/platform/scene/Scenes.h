#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/scene/Node.h"

/// The current scene, and changing it. A scene is a template whose root's children become the top-level
/// nodes; loading one destroys every top-level node that is not kept.
namespace ink::Scenes {

inline constexpr int kNone = -1;

/// The invisible node above all top-level nodes.
Node& Root();

void Define(int index, std::string templatePath);

/// Changes scene at the start of the next frame.
void Load(int index);

/// Loads over several frames, the templates that the scene's root lists in `preload` first, and then
/// changes scene unless it is held. A newer request replaces an older one.
void LoadAsync(int index);

/// While held, a finished load waits with its progress at 1.
void Hold(bool held);

/// From 0 to 1; 1 when nothing is loading.
float Progress();

int Current();

/// Raised with the index once the new scene's nodes are created and enabled, before any of them starts.
Event<int>& Loaded();

/// The first active node with this name, in tree order.
Node* FindByName(std::string_view name);

/// The first active node that `test` accepts, in tree order.
Node* FindIf(const std::function<bool(const Node&)>& test);

/// The first `T` on an active node. This walks the tree: keep the answer.
template <class T>
T* Find() {
  Node* node = FindIf([](const Node& candidate) { return candidate.Get<T>() != nullptr; });
  return node ? node->Get<T>() : nullptr;
}

/// For the engine: advances a pending load.
void Update();

}  // namespace ink::Scenes
