#pragma once

#include <functional>
#include <map>
#include <span>

#include "platform/scene/SingletonMono.h"
#include "progression/ladder/PlayerInfo.h"

namespace ink {

struct Sprite;

/// One known country.
struct DataFlag {
  /// Null when there is no picture for it.
  const Sprite* flag() const;

  std::string countryCode;
  std::string countryName;
};

/// The known countries, the names that the ladder's bots are drawn from, and the lookup of the player's own
/// country.
class FlagManager : public SingletonMono<FlagManager> {
 public:
  using OnCountry = std::function<void(const std::string& code)>;

  void Init();
  void LoadFlagData();
  void LoadFakeUser();

  /// `count` distinct names at random, in the order of the list.
  std::vector<PlayerInfo> GetFakeUser(int count) const { return GetNewFakeUser({}, count); }
  /// The same, among the names that are not in `fakeUser`.
  std::vector<PlayerInfo> GetNewFakeUser(std::span<const PlayerInfo> fakeUser, int count) const;
  /// Null for an unknown country.
  const Sprite* GetCountryFlag(std::string_view countryCode) const;

  static bool IsNetworkAvailable();
  /// Asks the lookup service of the settings, if there is one. `OnComplete` is given two lower-case letters
  /// in a later frame; after any failure it is not called.
  static void GetMyCountryFlag(Object* owner, OnCountry OnComplete);

  std::map<std::string, DataFlag, std::less<>> cachedFlags;
  std::vector<PlayerInfo> cachedFakeUsers;

 private:
  void OnCreate() override;
};

}  // namespace ink
