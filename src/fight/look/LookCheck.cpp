#include "fight/look/FighterLooks.h"
#include "platform/base/ContentCheck.h"

namespace ink {

INK_CONTENT_CHECK(Looks) {
  for (const FighterKind kind : {FighterKind::Hero, FighterKind::Computer}) {
    const int count = FighterLooks::Count(kind);
    for (int id = 0; id < count; ++id) check.Try([&] { FighterLooks::Get(kind, id); });
  }
}

}  // namespace ink
