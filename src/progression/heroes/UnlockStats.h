#pragma once

#include "core/heroes/HeroDataRecord.h"
#include "platform/scene/Component.h"

namespace ink {

class HeroProgress;
class Image;
class Text;
struct Sprite;

/// The perks that a hero gains with its levels, as a row of tiles, and the panel that announces a new one.
class UnlockStats : public Component {
 public:
  /// Call it after a level-up: the next `OnShow` announces the features of the new level.
  void OnCheckFeature(const HeroDataRecord& hero) const;

  void OnShow(int hero);
  void OnShow() { OnShow(idHero); }
  void OnShowUnlockFeature(int hero, int idFeature);
  /// A tile's tap.
  void OnBtnFeature(int id);

  static const Sprite& GetFeatureIcon(int hero, HeroOption option);

  void Load(TemplateReader& reader) override;

 private:
  struct LevelStats {
    void SetData(std::string_view desc, bool isLocked, const Sprite& icon) const;

    Handle<Image> imgBG;
    Handle<Image> imgIcon;
    Handle<Text> txtDesc;
    Handle<Node> objLock;
    Handle<Node> objUnlock;
  };

  void OnDisable() override { HideAnnouncement(); }
  void HideAnnouncement() const { objFeatureUnlock->SetActive(false); }

  std::vector<LevelStats> levelStats;
  Handle<HeroProgress> progress_;
  Handle<Node> objFeatureUnlock;
  Handle<Image> imgFeature;
  Handle<Text> txtFeatureTitle;
  Handle<Text> txtFeatureInfo;
  int idHero = 0;
};

}  // namespace ink
