/*
 * Reads the rows of text from the JSON assets into one shared table, and answers a key with the
 * text in the current language, its placeholders filled. The language is an index into
 * `kLanguages`, which picks the same position in a row's texts. A separate content check goes
 * through the files again and tests each translation against the English one.
 */
#include "platform/text/Localization.h"

#include <map>

#include "platform/base/Assets.h"
#include "platform/base/ContentCheck.h"
#include "platform/base/Data.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/text/Font.h"

namespace ink {
namespace {

using Localization::kLanguages;

struct Row {
  std::array<std::string, kLanguages.size()> texts;
  std::string file;
};

void ForEachRow(const std::function<void(const Data&)>& visit) {
  for (const std::string& path : Assets::List("text", ".json")) {
    const Data file = Data::Load(path);
    for (const Data& row : file.Members()) visit(row);
  }
}

struct Table {
  std::map<std::string, Row, std::less<>> rows;

  Table() {
    ForEachRow([this](const Data& source) {
      // An existing row is left as it is, so its `file` still names the earlier place when the
      // complaint is made.
      const auto [entry, isNew] = rows.try_emplace(source.Key());
      if (!isNew) source.Fail("this key is also in " + entry->second.file);
      entry->second.file = source.File();
      for (size_t i = 0; i < kLanguages.size(); ++i) {
        source.Require(kLanguages[i].column, entry->second.texts[i]);
      }
      source.RejectUnread();
    });
  }
};

struct Choice {
  size_t language = 0;
  Event<> changed;
};

void CheckTranslation(const Data& translation, std::string_view original) {
  const auto text = translation.As<std::string>();
  if (text.empty()) translation.Fail("the text is empty");
  // Sets are compared, so a translation may reorder or repeat them: "{1}: {0}, {0}" passes against
  // "{0} {1}".
  if (PlaceholdersOf(text) != PlaceholdersOf(original))
    translation.Fail("its placeholders differ from English");
  // A text can be shown in another casing, so the letters of both casings are looked up.
  const auto missing = Font::Of(FontWeight::ExtraBold).FindMissing(ToLower(text) + ToUpper(text));
  if (missing) translation.Fail(*missing);
}

}  // namespace

std::string_view Localization::CurrentLanguage() { return kLanguages[Global<Choice>().language].name; }

void Localization::SetLanguage(std::string_view name) {
  const auto found = std::ranges::find(kLanguages, name, &Language::name);
  if (found == kLanguages.end()) return Log::Error("[Localization] Unknown language \"{}\"", name);
  if (name == CurrentLanguage()) return;
  // Stored before the event is raised, so that a listener that looks up a text gets the new
  // language.
  Global<Choice>().language = static_cast<size_t>(found - kLanguages.begin());
  Changed().Raise();
}

Event<>& Localization::Changed() { return Global<Choice>().changed; }

bool Localization::HasKey(std::string_view key) { return Global<Table>().rows.contains(key); }

std::string Localization::Lookup(std::string_view key, std::span<const TextArgument> arguments) {
  const auto& rows = Global<Table>().rows;
  const auto row = rows.find(key);
  if (row != rows.end()) return FormatTextWith(row->second.texts[Global<Choice>().language], arguments);
  Log::Error("[Localization] Unknown key \"{}\"", key);
  return std::string(key);
}

void Localization::CheckTable() {
  Global<Table>();
  ForEachRow([](const Data& row) {
    // The English text is among the members too, so it is itself checked for emptiness and missing
    // letters.
    const auto original = row[kLanguages.front().column].As<std::string>();
    for (const Data& translation : row.Members()) CheckTranslation(translation, original);
  });
}

INK_CONTENT_CHECK(Translations) { Localization::CheckTable(); }

}  // namespace ink
