/*
 * Keeps the one current profile, loads it on first use, and turns a profile into XML and back.
 * Storing, reading and scheduling walk the same list from `TasksOf`, so a task must be in it to be
 * saved and timed. `Deserialize` puts the tasks of the profile it reads on the clock, and
 * `SetMain` schedules those of the profile that becomes current. Tasks save their owner when their
 * times change, so their state has to be complete before they start.
 */
#include "core/time/CurrentUser.h"

#include <array>
#include <sstream>

#include "core/time/ProfileXml.h"
#include "core/time/TrueTime.h"
#include "core/time/UserUtils.h"
#include "platform/base/Global.h"
#include "platform/system/Device.h"

namespace ink {
namespace {

struct MainProfile {
  std::unique_ptr<CurrentUser> user;
};

/// Each task with the name of its element, in stored order. The tasks are const when the profile is.
template <class Profile>
auto TasksOf(Profile& user) {
  using Task = std::conditional_t<std::is_const_v<Profile>, const ScheduledTask, ScheduledTask>;
  // `Deserialize` demands every element named here, so a stored text that lacks a renamed or added
  // entry is rejected as a whole. The pointers lead into the profile and end with it.
  return std::to_array<std::pair<const char*, Task*>>({
      {"life", &user.lifeSystem},
      {"onlineReward_Element", &user.onlineRewardSchedule},
      {"freeCoinScheduleElement", &user.freeCoinSchedule},
      {"freeCoinVideoScheduleElement", &user.freeCoinVideoSchedule},
      {"freeGemScheduleElement", &user.freeGemSchedule},
      {"freeGemVideoScheduleElement", &user.freeGemVideoSchedule},
      {"commonChestScheduleElement", &user.commonChestSchedule},
      {"epicChestScheduleElement", &user.epicChestSchedule},
      {"FreeSpinVideoScheduleElement", &user.freeSpinVideoSchedule},
      {"OnedayScheduleElement", &user.onedaySchedule},
      {"FreeX2SuperSaleScheduleElement", &user.x2SuperSaleSchedule},
      {"HeroSaleScheduleElement", &user.saleHeroSchedule},
      {"PrandelPackSchedule", &user.prandelPackSchedule},
      {"EventHelvikSchedule", &user.eventHelvikSchedule},
  });
}

// An absent attribute leaves the default in place, such as "un" for the country; a present but
// empty one replaces it.
void ReadText(pugi::xml_node element, const char* name, std::string& text) {
  if (const pugi::xml_attribute attribute = element.attribute(name)) text = attribute.value();
}

}  // namespace

CurrentUser::CurrentUser() : hardwareID(Device::UniqueId()) {}

CurrentUser& CurrentUser::main() {
  MainProfile& profile = Global<MainProfile>();
  if (!profile.user) {
    TrueTime::I();
    SetMain(UserUtils::ReadProfileFromDevice());
  }
  return *profile.user;
}

void CurrentUser::SetMain(std::unique_ptr<CurrentUser> user) {
  MainProfile& profile = Global<MainProfile>();
  // Stored before `Initialize`: until then `main()` would load a profile again and `IsMain` would
  // deny this one. Any previous profile is destroyed here together with its tasks. `user` must not
  // be null.
  profile.user = std::move(user);
  profile.user->Initialize();
}

bool CurrentUser::IsMain() const { return Global<MainProfile>().user.get() == this; }

void CurrentUser::Initialize() {
  for (const auto& [element, task] : TasksOf(*this)) {
    // Tasks that `Deserialize` has scheduled already come here a second time; the clock drops the
    // entry with the same identifier, so each still ends up there once.
    if (task != &prandelPackSchedule && task != &lifeSystem) TrueTime::Schedule(*task);
  }
  // Last, so that a save by the lives' catch-up already holds what the timers cleared in the same tick.
  TrueTime::Schedule(lifeSystem);
}

void CurrentUser::Save() const { UserUtils::WriteProfileOnDevice(*this); }

std::string CurrentUser::Serialize() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("user");
  ProfileXml::WriteTime(root, "lastSave", lastSave);
  root.append_attribute("id") = userID.c_str();
  root.append_attribute("device") = hardwareID.c_str();
  root.append_attribute("name") = name.c_str();
  root.append_attribute("cc") = cc.c_str();
  root.append_attribute("currentMaxRank") = currentMaxRank;
  // A task without any time set still gets its empty element, because reading requires it.
  for (const auto& [element, task] : TasksOf(*this)) task->Serialize(root.append_child(element));

  std::ostringstream text;
  root.print(text, "  ");
  return std::move(text).str();
}

std::unique_ptr<CurrentUser> CurrentUser::Deserialize(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) throw std::invalid_argument("Not XML");
  const pugi::xml_node root = document.document_element();

  auto user = std::make_unique<CurrentUser>();
  user->lastSave = ProfileXml::ReadTime(root, "lastSave");
  ReadText(root, "id", user->userID);
  ReadText(root, "device", user->hardwareID);
  ReadText(root, "name", user->name);
  ReadText(root, "cc", user->cc);
  user->currentMaxRank = ProfileXml::ReadInteger<int>(root, "currentMaxRank").value_or(user->currentMaxRank);
  for (const auto& [element, task] : TasksOf(*user)) {
    if (!root.child(element)) throw std::invalid_argument("A task is missing");
    task->Deserialize(root.child(element));
  }
  // Only now: a task may save when it starts, and must not store a profile that is half read.
  for (const auto& [element, task] : TasksOf(*user)) TrueTime::Schedule(*task);
  return user;
}

}  // namespace ink
