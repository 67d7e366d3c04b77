#pragma once

/// What earns each tab of the gifts dialog its notice dot.
namespace ink::GiftNotices {

bool Daily();
bool Online();
bool Free();

inline bool Any() { return Daily() || Online() || Free(); }

}  // namespace ink::GiftNotices
