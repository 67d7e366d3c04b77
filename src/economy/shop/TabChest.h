#pragma once

#include <string>

#include "core/config/TypeMission.h"
#include "economy/grants/RewardParams.h"
#include "platform/scene/Component.h"

namespace ink {

class Animator;
class Button;
class Text;
class TimerSchedule;

/// A chest of the shop. It opens for free once in a period, for a key, or for gems; what it holds is rolled
/// as it opens and handed to the reward reveal. `TabChests.cpp` has the two kinds.
class TabChest : public Component {
 public:
  void Load(TemplateReader& reader) override;

 protected:
  /// One way of opening a chest.
  struct Opening {
    void (RewardParams::*roll)();
    int chests;
    int gems;
    const char* location;
  };

  struct Rules {
    Opening single;
    TypeMission mission;
    /// As analytics names it.
    const char* key;
  };

  explicit TabChest(const Rules& rules) : rules_(rules) {}

  virtual TimerSchedule& Timer() const = 0;
  virtual int Keys() const = 0;
  virtual void SpendKey(const char* location) const = 0;
  virtual bool OffersFree() const;
  /// The count in the chest's corner.
  virtual int KeysShown() const { return Keys(); }

  virtual void OnOpenFree();
  virtual void OnOpenKey();
  virtual void OnOpenReward(const Opening& opening);
  void OpenForGems(const Opening& opening);

  void OnEnable() override;
  void Update() override { OnRefressItem(); }

 private:
  void OnCreate() override;
  void OnOpenGem() { OpenForGems(rules_.single); }
  void OnRefressItem() const;
  void ReportKeys(const Opening& opening) const;

  const Rules rules_;
  Handle<Animator> skeletonGraphic;
  Handle<Node> objFree;
  Handle<Text> txtTimeSchedule;
  Handle<Node> waiting_;
  Handle<Button> btnKey_;
  Handle<Text> txtKey;
  Handle<Text> txtKey2;
};

}  // namespace ink
