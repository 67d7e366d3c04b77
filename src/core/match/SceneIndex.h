#pragma once

#include <array>
#include <string_view>

/// The numbers that `Scenes::Load` takes.
namespace ink::SceneIndex {

inline constexpr int BootScene = 0;
inline constexpr int EmptyScene = 1;
/// The menus.
inline constexpr int MainScene = 2;
inline constexpr int Battle = 3;
/// The guided fight of the first launch.
inline constexpr int Tutorial = 4;

/// By number. Each scene is the template "scenes/<name>".
inline constexpr std::array<std::string_view, 5> kNames{"Boot", "Empty", "Main", "Battle", "Tutorial"};

}  // namespace ink::SceneIndex
