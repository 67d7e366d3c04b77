/*
 * Lists the ladder's bots one to a row and, on request, has the ladder add to their scores before
 * listing them again. Rows stay between showings and are overwritten, so a refresh does not pile
 * up new ones.
 */
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/pvp/FLBItem.h"

namespace ink {
namespace {

/// A developer's panel that lists the bots and makes them grow. Template: "ui/modes/DemoFLB".
class DemoFLB : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("fLBItem", fLBItem);
    reader.Bind("tfContent", tfContent);
    reader.Handler("OnShow", &DemoFLB::OnShow);
    reader.Handler("OnNewName", &DemoFLB::OnShow);
    reader.Handler("OnAddScore", &DemoFLB::OnAddScore);
  }

 private:
  void OnShow() {
    for (int row = 0; const PlayerInfo& bot : FLeaderBoardManager::I().flbTable.playerInfos) {
      if (row == tfContent->ChildCount()) fLBItem->Instantiate(tfContent);
      // The place is the position in the table counted from 1, so the bot at index 0 is given
      // place 1, whatever its pvpTop says.
      tfContent->Child(row).Get<FLBItem>()->Show(bot, row + 1);
      ++row;
    }
  }

  void OnAddScore() {
    FLeaderBoardManager::I().AddScore();
    OnShow();
  }

  const Template* fLBItem = nullptr;
  Handle<Node> tfContent;
};

}  // namespace

INK_COMPONENT(DemoFLB);

}  // namespace ink
