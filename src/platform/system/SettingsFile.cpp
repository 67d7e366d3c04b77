#include "platform/system/SettingsFile.h"

#include <sqlite3.h>

#include <limits>

#include "platform/system/Url.h"

namespace ink {
namespace {

[[noreturn]] void Fail(sqlite3* database) {
  const int code = sqlite3_errcode(database);
  const std::string message = sqlite3_errmsg(database);
  // Our statements are fixed, so a plain error means that the table is not the one that we wrote.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
    throw StoreDamagedError(message);
  throw StoreError(message);
}

/// A prepared statement. Bound texts are not copied: they must last until `Step` has returned false.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail(database);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
  void Bind(int index, const std::string& value) {
    sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  /// True while there is a row. After the last one the statement can be bound and run again.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail(database_);
    sqlite3_reset(statement_);
    return false;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
  }

  SettingValue Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
      // SQLite keeps a real that is not a number as null.
      case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
      default: return Text(column);
    }
  }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

void CheckIntegrity(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check(1)");
  const std::string verdict = check.Step() ? check.Text(0) : "no answer to the integrity check";
  if (verdict != "ok") throw StoreDamagedError(verdict);
}

}  // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SettingsFile::SettingsFile(const std::filesystem::path& path, Access access) {
  Open(path, access);
  // Until the file has proved sound, closing it must leave it and its log exactly as they were found.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With one connection only, the log needs no shared-memory file beside it.
  Execute("PRAGMA locking_mode=EXCLUSIVE");
  CheckIntegrity(database_.get());
  if (access == Access::ReadOnly) return;

  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SettingsFile::Open(const std::filesystem::path& path, Access access) {
  std::string address = "file:" + Url::Escape(path.string());
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (access == Access::ReadOnly) {
    // A read-only disk allows neither a lock nor a new log; a log that is there must still be read.
    std::error_code ignored;
    address += std::filesystem::exists(LogOf(path), ignored) ? "?vfs=unix-none" : "?immutable=1";
    flags = SQLITE_OPEN_READONLY;
  }
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(address.c_str(), &database, flags | SQLITE_OPEN_URI, nullptr);
  database_.reset(database);
  if (result != SQLITE_OK) throw StoreError(sqlite3_errstr(result));
}

SettingMap SettingsFile::ReadAll() {
  SettingMap values;
  Statement select(database_.get(), "SELECT key, value FROM settings");
  while (select.Step()) values.emplace(select.Text(0), select.Value(1));
  return values;
}

void SettingsFile::Write(const std::set<std::string>& keys, const SettingMap& values) {
  Statement put(database_.get(), "INSERT OR REPLACE INTO settings VALUES(?, ?)");
  Statement erase(database_.get(), "DELETE FROM settings WHERE key = ?");
  Execute("BEGIN");
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      Statement& change = found == values.end() ? erase : put;
      change.Bind(1, key);
      if (found != values.end()) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
      change.Step();
    }
    Execute("COMMIT");
  } catch (const StoreError&) {
    // Fails harmlessly when SQLite has already rolled back by itself.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SettingsFile::CopyTo(const std::filesystem::path& path) {
  const std::string address = "file:" + Url::Escape(path.string());
  Statement copy(database_.get(), "VACUUM INTO ?");
  copy.Bind(1, address);
  copy.Step();
}

std::filesystem::path SettingsFile::LogOf(const std::filesystem::path& path) {
  return path.string() + "-wal";
}

void SettingsFile::Execute(const char* sql) {
  if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database_.get());
}

}  // namespace ink
