#include "core/audio/AudioManager.h"
#include "platform/base/ContentCheck.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateExpansion.h"

namespace ink {
namespace {

bool IsButton(const Element& element) {
  const std::string component =
      element.tag == "Add" ? element.Require<std::string>("component") : element.tag;
  return component == "Button" || component == "Toggle";
}

void CheckSounds(ContentCheck& check, const Element& element) {
  const Attribute* sound = element.Find("sound");
  if (sound && !sound->value.empty() && IsButton(element)) {
    check.Try([&] { element.Require<MenuSoundIndex>("sound"); });
  }
  for (const Element& child : element.children) CheckSounds(check, child);
}

}  // namespace

// A button holds its sound as plain text, so loading a template cannot tell that the name is wrong.
INK_CONTENT_CHECK(ButtonSounds) {
  for (const std::string& path : WholeTemplates()) {
    check.Try([&] { CheckSounds(check, Template::Load(path).Root()); });
  }
}

}  // namespace ink
