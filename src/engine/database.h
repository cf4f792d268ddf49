#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace korvane {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

  // The file itself is at fault, rather than a lock, a permission or the disk.
  bool damaged;
};

// NULL and blobs are std::monostate.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// A prepared statement. It must not outlive its database.
class Statement {
 public:
  // Runs it to its end with these values for its parameters.
  void Run(std::initializer_list<SqlValue> parameters);
  bool NextRow();
  SqlValue Column(int index) const;

 private:
  friend class Database;

  explicit Statement(sqlite3_stmt* statement);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
};

// A connection to an SQLite file. Whatever fails throws DatabaseError.
class Database {
 public:
  enum class Access {
    ReadWrite,
    // Reads the main file alone, with no lock and no journal: all that a folder that takes no writes allows.
    Snapshot,
  };

  Database(const std::string& path, Access access);

  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  void RollBack() noexcept;
  // Whether closing folds the journal into the main file. Off until asked for, so that looking changes nothing.
  void SetCheckpointOnClose(bool on);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

}  // namespace korvane
