/*
 * Builds the addresses of outside pages from the settings and hands them to the device. The store
 * and social pages go through Open, which logs an empty address instead of opening it.
 */
#include "services/store/Links.h"

#include "platform/base/Log.h"
#include "platform/system/Device.h"
#include "platform/system/Url.h"
#include "services/ServiceSettings.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink::Links {

std::string StorePage() {
  constexpr std::string_view kPlaceholder = "{id}";
  std::string address = ServiceSettings::Get().storePage;
  // Only the first placeholder is filled. An address without one, the empty one included, comes
  // back unchanged.
  if (const size_t at = address.find(kPlaceholder); at != std::string::npos) {
    address.replace(at, kPlaceholder.size(),
                    Url::Escape(FirebaseAnalyticsManager::I().remote.app_id_android()));
  }
  return address;
}

void Open(std::string_view purpose, std::string_view address) {
  if (address.empty()) return Log::Info("No address is set for the {}.", purpose);
  Device::OpenUrl(address);
}

void OpenStorePage() { Open("store page", StorePage()); }

void OpenSocialPage() {
  const ServiceSettings& settings = ServiceSettings::Get();
  // Without an app page the installed check is skipped and the ordinary page is used.
  const bool inApp = !settings.socialAppPage.empty() && Device::IsAppInstalled(settings.socialApp);
  Open("social page", inApp ? settings.socialAppPage : settings.socialPage);
}

}  // namespace ink::Links
