#pragma once

#include <string>

namespace ink {

/// A test fails on any error line that it did not ask for. This asks: from now to the end of the test, lines
/// that contain `fragment` are allowed, and at least one must come.
void ExpectError(std::string fragment);

}  // namespace ink
