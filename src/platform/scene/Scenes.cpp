/*
 * Holds one pending scene request and carries it out step by step in `Update`. `Load` and
 * `LoadAsync` only record it; each `Update` then preloads one share of templates or, with all
 * shares done and no hold, swaps the scene. The paths, the request, the current index and the hold
 * live in one global `State`, and an index must be defined before it is asked for.
 */
#include "platform/scene/Scenes.h"

#include <map>
#include <optional>

#include <fmt/core.h>

#include "platform/base/Global.h"
#include "platform/base/Memory.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/Template.h"

namespace ink::Scenes {
namespace {

/// A load in the background is spread over this many frames.
constexpr size_t kLoadFrames = 6;

struct Request {
  int index = kNone;
  size_t framesDone = 0;
};

struct State {
  std::map<int, std::string> paths;
  std::optional<Request> request;
  int current = kNone;
  bool held = false;
  Event<int> loaded;
};

const Template& TemplateOf(int index) { return Template::Load(Global<State>().paths.at(index)); }

void Ask(Request request) {
  State& state = Global<State>();
  if (!state.paths.contains(request.index))
    throw std::out_of_range(fmt::format("no scene {}", request.index));
  state.request = request;
}

void PreloadShare(int index, size_t frame) {
  const auto paths = TemplateOf(index).Root().Get<std::vector<std::string>>("preload", {});
  // Steps through the list by six from the frame's number. With 8 paths, frame 0 loads 0 and 6,
  // frame 1 loads 1 and 7, and frame 5 only 5, so six frames cover each path once.
  for (size_t i = frame; i < paths.size(); i += kLoadFrames) Template::Load(paths[i]);
}

void Enter(int index) {
  SceneTree& tree = Global<SceneTree>();
  State& state = Global<State>();
  tree.Clear(/*keptToo=*/false);
  // Set before the template is built, so that components of the new scene already see their own
  // index.
  state.current = index;
  Node& holder = TemplateOf(index).InstantiateInactive();
  // The holder is only doomed here and goes with the next `DestroyDoomed`, by which time its
  // children have moved out.
  holder.Destroy();
  tree.AdoptChildren(holder);
  // What the last scene held is free now, and will not all be wanted again.
  Memory::GiveBackFreePages();
  state.loaded.Raise(index);
}

// Depth first, a node before its children. An inactive node hides everything below it.
Node* FirstActive(const Node& parent, const std::function<bool(const Node&)>& test) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (test(*child)) return child.get();
    if (Node* found = FirstActive(*child, test)) return found;
  }
  return nullptr;
}

}  // namespace

Node& Root() { return Global<SceneTree>().Root(); }
void Define(int index, std::string templatePath) { Global<State>().paths[index] = std::move(templatePath); }

void Load(int index) {
  // Starting with all shares counted as done lets the next `Update` enter the scene without
  // preloading.
  Ask({index, kLoadFrames});
  Hold(false);
}

void LoadAsync(int index) { Ask({index}); }
void Hold(bool held) { Global<State>().held = held; }

float Progress() {
  const std::optional<Request>& request = Global<State>().request;
  return request ? static_cast<float>(request->framesDone) / kLoadFrames : 1;
}

int Current() { return Global<State>().current; }
Event<int>& Loaded() { return Global<State>().loaded; }

Node* FindIf(const std::function<bool(const Node&)>& test) { return FirstActive(Root(), test); }

Node* FindByName(std::string_view name) {
  return FindIf([&name](const Node& node) { return node.Name() == name; });
}

void Update() {
  State& state = Global<State>();
  if (!state.request || Global<SceneTree>().IsFrozen()) return;
  if (state.request->framesDone < kLoadFrames) {
    // The count goes up before the share is loaded, so a failing share is skipped rather than
    // repeated.
    Guarded("Scenes", [&] { PreloadShare(state.request->index, state.request->framesDone++); });
  } else if (!state.held) {
    // The request is emptied before `Enter` runs, so a new scene may ask for another one at once,
    // and a failed change is not tried again.
    Guarded("Scenes", [&] { Enter(std::exchange(state.request, std::nullopt)->index); });
  }
}

}  // namespace ink::Scenes
