#include "platform/base/Enum.h"

#include <stdexcept>

#include "platform/base/FromText.h"

namespace ink {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumMember> members;
  int next = 0;
  for (std::string_view entry : Split(declaration, ",")) {
    const auto words = Split(entry, " =");
    if (words.empty()) continue;
    if (words.size() > 1 && !FromText(words[1], next)) {
      throw std::logic_error("enum value is not a decimal literal: " + std::string(entry));
    }
    members.push_back({words[0], next++});
  }
  return members;
}

}  // namespace ink
