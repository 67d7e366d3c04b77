#include <limits>

#include "drive/Command.h"
#include "platform/system/Device.h"
#include "platform/system/SettingsStore.h"
#include "platform/system/System.h"

namespace ink {
namespace {

/// Objects and arrays become their JSON text, which is how the game stores its records.
SettingValue ToSetting(const Reply& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number_float()) return value.get<float>();
  if (!value.is_number()) return value.dump();
  const auto number = value.get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw std::out_of_range(value.dump() + " does not fit in 32 bits");
  }
  return value.get<int>();
}

}  // namespace

INK_DRIVE_COMMAND(get) {
  const std::string key = args.Next("KEY");
  driver.Prepare();
  const SettingValue* value = System::Settings().Find(key);
  reply["value"] = value ? std::visit([](const auto& held) { return Reply(held); }, *value) : Reply();
}

INK_DRIVE_COMMAND(set) {
  const std::string key = args.Next("KEY");
  const Reply value = Reply::parse(args.Rest());
  driver.Prepare();
  SettingsStore& store = System::Settings();
  if (value.is_null()) {
    store.Erase(key);
  } else {
    store.Set(key, ToSetting(value));
  }
  if (!store.Flush()) throw std::runtime_error("the store cannot be written");
}

/// The game reads the device clock when it starts, so a shift before the first frame is time spent away.
INK_DRIVE_COMMAND(clock) {
  const int seconds = args.Next<int>("SECONDS");
  driver.Prepare();
  Device::ShiftClock(TimeSpan::FromSeconds(seconds));
  reply["now"] = Device::LocalNow().ToIso();
}

}  // namespace ink
