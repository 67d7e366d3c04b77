/*
 * Builds a popup from its template and leaves it inactive, so that the caller decides when to show
 * it.
 */
#include "gui/Popup.h"

#include "platform/scene/Template.h"

namespace ink {

Popup& Popup::Create(std::string_view name, Node& parent) {
  const Template& source = Template::Load("ui/Popup/" + std::string(name));
  Node& node = source.InstantiateInactive(&parent);
  Popup* popup = node.Get<Popup>();
  // Checked before the pointer is dereferenced below.
  if (!popup) source.Root().Fail("is not a popup");
  return *popup;
}

}  // namespace ink
