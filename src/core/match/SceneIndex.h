#pragma once

/// The numbers that `Scenes::Load` takes.
namespace ink::SceneIndex {

inline constexpr int BootScene = 0;
inline constexpr int EmptyScene = 1;
/// The menus.
inline constexpr int MainScene = 2;
inline constexpr int Battle = 3;
/// The guided fight of the first launch.
inline constexpr int Tutorial = 4;

}  // namespace ink::SceneIndex
