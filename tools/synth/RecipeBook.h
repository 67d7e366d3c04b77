#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Data.h"
#include "synth/Recipe.h"

namespace ink::synth {

/// Every recipe of assets/audio/recipes, by name. Recipes build on one another across files; docs/audio.md
/// gives the format. All failures throw `ContentError`.
class RecipeBook {
 public:
  /// A recipe with all that it borrows filled in.
  struct Page {
    Recipe recipe;
    /// How it sits in a score when it is played as an instrument.
    Mix mix;
    /// Changes whenever a file that it draws on does.
    std::uint64_t fingerprint = 0;
  };

  RecipeBook();

  /// The recipes that are baked: all but the parts and instruments.
  std::vector<std::string> ClipNames() const;
  const Page& Get(const std::string& name) const { return pages_.at(name); }

 private:
  const Page& Resolve(const std::string& name, const Data& mention);
  const Page& Borrow(const std::string& name, const Data& mention, Page& borrower);
  Page Read(const Data& source);
  void ReadUse(const Data& use, Page& page);
  void ReadScore(const Data& score, Page& page);

  std::map<std::string, Data> sources_;
  std::map<std::string, std::uint64_t> fileHashes_;
  std::map<std::string, Page> pages_;
  std::vector<std::string> resolving_;
};

}  // namespace ink::synth
