#pragma once

#include <string>
#include <string_view>

/// The pages that the game sends the player to. Their addresses come from `ServiceSettings`.
namespace ink::Links {

/// This game's store page, with the remote app id escaped into it; empty when no address is set.
std::string StorePage();

/// Opens `address`, or only logs that `purpose` has none.
void Open(std::string_view purpose, std::string_view address);
void OpenStorePage();
/// Through the social network's own application when that is installed, else in the browser.
void OpenSocialPage();

}  // namespace ink::Links
