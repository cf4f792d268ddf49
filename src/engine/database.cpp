/*
 * Wraps SQLite's handles in owning objects and its error codes in exceptions. A Database opens the
 * file and prepares Statements; Run binds values and executes to the end, while NextRow and Column
 * read a result row by row. Check stands behind most calls and marks the errors that point to a
 * damaged file.
 */
#include "engine/database.h"

#include <sqlite3.h>

#include "base/strings.h"

namespace korvane {
namespace {

int Check(int code) {
  // ROW and DONE are successes too, and are handed back because NextRow has to tell them apart.
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // The statements are fixed, so a plain error means that the file's tables or format are not what they should be.
  throw DatabaseError(sqlite3_errstr(code), code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite copy the text: the binding outlasts the call to Run, but its
    // parameters do not.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

std::string SnapshotUri(const std::string& path) {
  // The percent sign goes first, or it would escape the other escapes again: "a?b" must become
  // "a%3Fb", not "a%253Fb".
  return "file:" + ReplaceAll(ReplaceAll(ReplaceAll(path, "%", "%25"), "?", "%3F"), "#", "%23") + "?immutable=1";
}

}  // namespace

Statement::Statement(sqlite3_stmt* statement) : handle(statement, sqlite3_finalize) {}

void Statement::Run(std::initializer_list<SqlValue> parameters) {
  // SQLite refuses to bind to a statement in mid-run. The result is not checked, since it only
  // repeats the error of the previous run.
  sqlite3_reset(handle.get());
  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  for (const SqlValue& parameter : parameters) Check(Bind(handle.get(), ++index, parameter));
  while (NextRow()) continue;
}

bool Statement::NextRow() {
  return Check(sqlite3_step(handle.get())) == SQLITE_ROW;
}

SqlValue Statement::Column(int index) const {
  sqlite3_stmt* row = handle.get();
  switch (sqlite3_column_type(row, index)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(row, index)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, index);
    case SQLITE_TEXT: {
      const unsigned char* text = sqlite3_column_text(row, index);
      // The length is asked for after the text, as SQLite advises, and keeps zero bytes inside the
      // text.
      return std::string(text, text + sqlite3_column_bytes(row, index));
    }
    default:
      return {};
  }
}

Database::Database(const std::string& path, Access access) : handle(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int code =
      access == Access::Snapshot
          ? sqlite3_open_v2(SnapshotUri(path).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
          : sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually gives a handle even when opening fails, and it must be closed, so it is owned
  // before Check can throw.
  handle.reset(opened);
  Check(code);
  // SQLite would go on, and leave read-only journals that block saving even once the file is writable again.
  if (access == Access::ReadWrite && sqlite3_db_readonly(opened, "main")) Check(SQLITE_READONLY);
  SetCheckpointOnClose(false);
}

Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr));
}

void Database::RollBack() noexcept {
  // The result is ignored: after some errors SQLite has already rolled back by itself, and a
  // second ROLLBACK then fails harmlessly.
  sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::SetCheckpointOnClose(bool on) {
  // SQLite's switch is the reverse of this one: 1 means no checkpoint.
  sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

}  // namespace korvane
