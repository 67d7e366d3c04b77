#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "drive/Driver.h"

/// Says how `open Class` shows a screen, dialog or popup that needs parameters or a setting. The body has
/// `driver`, and starts from the menus. Anything without a sample is opened as it is, with no parameters.
#define INK_DRIVE_SAMPLE(Class)                                                       \
  static void Sample_##Class(::ink::Driver&);                                         \
  static const bool kSample_##Class = ::ink::RegisterSample(#Class, &Sample_##Class); \
  static void Sample_##Class([[maybe_unused]] ::ink::Driver& driver)

namespace ink {

bool RegisterSample(std::string_view name, void (*open)(Driver&));

using Opener = std::function<void(Driver&)>;

/// What `open` knows, by class name: the samples, and every template in the three folders.
std::map<std::string, Opener, std::less<>> Openers();

/// What `open` does with one of them: from the menus, with no popup left over, and a quarter of a second
/// played after.
void Open(Driver& driver, const Opener& open);

/// Plays until no cover is up and a screen is shown. Throws if that never comes.
void WaitUncovered(Driver& driver);

/// From wherever the game is to the menu of the Main scene, with no dialog or panel open. It skips the
/// tutorial.
void ReachMenus(Driver& driver);

}  // namespace ink
