// The remote settings file: anything at all gives settings or nothing, and never throws.
#include <cstdint>

#include "services/local/RemoteValuesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ink::ReadRemoteValues({reinterpret_cast<const char*>(data), size});
  return 0;
}
