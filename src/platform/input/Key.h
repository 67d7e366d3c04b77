#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// The keyboard keys that can be asked for or bound. Letters name the key's place on a QWERTY board, so
/// that W, A, S and D sit together on every layout.
// clang-format off
INK_ENUM(Key,
         A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
         Digit1, Left, Right, Up, Down, Space, Enter, Tab, Shift, Escape, Backspace, Delete, Home, End, F11);
// clang-format on

}  // namespace ink
