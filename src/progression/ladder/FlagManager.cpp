/*
 * Two JSON tables are read into memory here: the countries, kept by code, and the names and
 * countries from which bots are made. Init fills both, and the getters then answer from these
 * caches alone, so before Init a flag lookup gives null and a draw of names has nothing to choose
 * from. The lookup of the player's own country stands apart: it goes over HTTP, uses neither cache
 * and reports through a callback.
 */
#include "progression/ladder/FlagManager.h"

#include "core/util/CollectionUtil.h"
#include "platform/base/Data.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/system/Device.h"
#include "platform/system/Http.h"
#include "progression/ladder/CountryReply.h"
#include "services/ServiceSettings.h"

namespace ink {
INK_COMPONENT(FlagManager);

const Sprite* DataFlag::flag() const { return Sprites::Find("flags/" + countryCode); }

void FlagManager::OnCreate() {
  if (IsInstanceNew()) GetNode().KeepAcrossScenes();
}

void FlagManager::Init() {
  LoadFlagData();
  LoadFakeUser();
}

void FlagManager::LoadFlagData() {
  const Data table = Data::Load("dataFlag.json");
  for (const Data& row : table.Items()) {
    const auto code = row["code"].As<std::string>();
    // An existing entry is left alone by emplace, so of two rows with one code the first wins.
    // Codes are kept as written, while bots' codes are lower-cased on loading; GetCountryFlag
    // compares exactly, so this table needs lower-case codes.
    cachedFlags.emplace(code, DataFlag{code, row["name"].As<std::string>()});
  }
}

void FlagManager::LoadFakeUser() {
  const Data list = Data::Load("newFakeUser.json");
  cachedFakeUsers.clear();
  for (const Data& row : list.Items()) {
    cachedFakeUsers.push_back(
        {.name = row["name"].As<std::string>(), .code = LowerCaseCode(row["code"].As<std::string>())});
  }
}

std::vector<PlayerInfo> FlagManager::GetNewFakeUser(std::span<const PlayerInfo> fakeUser, int count) const {
  std::vector<PlayerInfo> unused = cachedFakeUsers;
  // Only the name decides whether an entry is taken; country and score play no part.
  std::erase_if(unused, [&](const PlayerInfo& user) {
    return std::ranges::find(fakeUser, user.name, &PlayerInfo::name) != fakeUser.end();
  });
  return CollectionUtil::GetRandom(unused, count);
}

const Sprite* FlagManager::GetCountryFlag(std::string_view countryCode) const {
  const auto found = cachedFlags.find(countryCode);
  return found == cachedFlags.end() ? nullptr : found->second.flag();
}

bool FlagManager::IsNetworkAvailable() { return Device::IsNetworkReachable(); }

void FlagManager::GetMyCountryFlag(Object* owner, OnCountry OnComplete) {
  std::string url = ServiceSettings::Get().countryLookup;
  if (url.empty() || !IsNetworkAvailable()) return;
  // A setting that ends in a slash would otherwise give two slashes before "json".
  if (url.ends_with('/')) url.pop_back();
  Log::Info("GetCountryCode START");
  Global<HttpClient>().Get(
      url + "/json", owner, [OnComplete = std::move(OnComplete)](const HttpResponse& reply) {
        const std::optional<std::string> code = reply.Ok() ? ReadCountryReply(reply.body) : std::nullopt;
        if (code && OnComplete) OnComplete(*code);
      });
}

}  // namespace ink
