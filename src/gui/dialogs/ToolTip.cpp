/*
 * Fills the note and places it, then closes it by a tap or by the timer, both through `OnClose`.
 */
#include "gui/dialogs/ToolTip.h"

#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

/// The background's node is this much wider than its picture on each side.
constexpr float kClearEdge = 20;

}  // namespace

INK_COMPONENT(ToolTip);

void ToolTip::Load(TemplateReader& reader) {
  reader.Bind("rtfToolTip", rtfToolTip);
  reader.Bind("rtfBg", rtfBg);
  reader.Bind("txtTitle", txtTitle);
  reader.Bind("txtInfo", txtInfo);
  reader.Handler("OnClose", &ToolTip::OnClose);
}

void ToolTip::Show(Vec2 pos, std::string_view title, std::string_view info, Action hide, float hideTime) {
  onHide = std::move(hide);
  txtTitle->SetText(title);
  txtInfo->SetText(info);

  // Furthest the centre may move sideways: with a node 1000 wide and a background 440 wide, 500 -
  // (220 - 20) = 300, so a `pos.x` of 450 becomes 300.
  const float reach = GetNode().Size().x / 2 - (rtfBg->Size().x / 2 - kClearEdge);
  const bool opensAbove = pos.y < 0;
  rtfToolTip->SetPosition({std::clamp(pos.x, -reach, reach), pos.y + (opensAbove ? 100 : -80)});
  rtfBg->SetScale({1, opensAbove ? 1 : -1});
  rtfBg->SetPosition({0, opensAbove ? -25 : -10});

  if (hideTime > 0) Invoke(hideTime, [this] { OnClose(); });
  SetActive(true);
}

void ToolTip::OnClose() {
  CancelInvokes();
  SetActive(false);
  // `onHide` is emptied before the call, so a callback that shows this note again keeps its new
  // action.
  if (const Action hide = std::exchange(onHide, {})) hide();
}

}  // namespace ink
