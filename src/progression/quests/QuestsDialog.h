#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace ink {

class Achievement;
class DailyTaskPanel;
class HeroUIManager;
class Toggle;

INK_ENUM(OnTabQuests, DAILYQUESTS, ACHIVEMENTS);

/// The main menu's panel of daily tasks and achievements. It is no dialog of the stack: its host includes
/// "ui/quests/parts/QuestsDialog", and opens and closes it.
class QuestsDialog : public Component {
 public:
  /// Whether a daily task or an achievement can be collected, which earns the host's button its notice dot.
  static bool IsAnythingWaiting();

  void OpenQuests(Action closed);
  void CloseQuests();
  void OnToggle(OnTabQuests onTab);

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowNotes() const;

  std::vector<Handle<Toggle>> toggle;
  Handle<DailyTaskPanel> QuestTaskPanel;
  Handle<Achievement> QuestAchivement;
  Handle<Node> objTaskNote;
  Handle<Node> objAchivementNote;
  Handle<HeroUIManager> hero_;
  Action onClose;
};

}  // namespace ink
