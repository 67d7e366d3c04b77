/*
 * Loads the profile through `main()`; clearing removes the stored copy first, since the fresh
 * profile may save itself as it starts.
 */
#include "core/time/ProfileAssistant.h"

#include "core/time/CurrentUser.h"
#include "core/time/UserUtils.h"

namespace ink {

INK_COMPONENT(ProfileAssistant);

void ProfileAssistant::OnCreate() { CurrentUser::main(); }

void ProfileAssistant::ClearData() {
  UserUtils::RemoveProfileFromDevice();
  CurrentUser::SetMain(std::make_unique<CurrentUser>());
}

}  // namespace ink
