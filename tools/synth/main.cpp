/*
 * Runs one bake from two folder arguments and exits with 0 on success, 1 on a caught exception or
 * 2 on a wrong argument count.
 */
#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "synth/Bakery.h"

/// Bakes the sound recipes of an assets folder into "<baked>/audio".
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: synth <assets> <baked>\n");
    return 2;
  }
  try {
    ink::Assets::SetFolder(argv[1]);
    const int baked = ink::synth::Bake(ink::synth::RecipeBook(), std::filesystem::path(argv[2]) / "audio");
    // A count of zero prints nothing and still succeeds.
    if (baked > 0) fmt::print("Baked {} sounds\n", baked);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
