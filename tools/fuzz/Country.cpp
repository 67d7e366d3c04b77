// The reply of the country lookup: anything at all gives two lower-case letters or nothing.
#include <cstdint>
#include <stdexcept>

#include "progression/ladder/CountryReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto code = ink::ReadCountryReply({reinterpret_cast<const char*>(data), size});
  if (code &&
      (code->size() != 2 || (*code)[0] < 'a' || (*code)[0] > 'z' || (*code)[1] < 'a' || (*code)[1] > 'z')) {
    throw std::logic_error("not a country code");
  }
  return 0;
}
