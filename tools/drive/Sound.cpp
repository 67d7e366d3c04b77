#include "drive/Command.h"
#include "platform/audio/Audio.h"

namespace ink {

/// Connects the game to the sound card, as its window does. Given before the first frame, it hears all.
INK_DRIVE_COMMAND(sound) {
  driver.Prepare();
  Audio::OpenDevice();
}

}  // namespace ink
