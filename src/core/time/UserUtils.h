#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ink {

class CurrentUser;

/// The profile's stored form: its XML text, and a checksum that shows whether it was edited by hand.
namespace UserUtils {

inline constexpr char userSaveKey[] = "currentUser";
inline constexpr char userCheckSumKey[] = "currentUser@";

void WriteProfileOnDevice(const CurrentUser& user);
/// A fresh profile when none is stored or the stored one is damaged.
std::unique_ptr<CurrentUser> ReadProfileFromDevice();
void RemoveProfileFromDevice();

std::string CheckSum(std::string_view text);

}  // namespace UserUtils
}  // namespace ink
