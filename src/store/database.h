#pragma once
// One connection to an SQLite file. Text that reaches a statement is always
// bound as a parameter. Failures come back as false or nullopt with one
// console line per process run; nothing here throws.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace cb {

class Console;

using Row = std::map<std::string, std::string>;

enum class StatementResult { Ok, TableExists, Failed };

class Database {
 public:
  // Opens (creating) the file; nullptr when it cannot be opened.
  static std::unique_ptr<Database> open(const std::filesystem::path& file, Console& console);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  StatementResult exec(const std::string& sql, const std::vector<std::string>& params = {});
  // Runs statements in order and stops at the first failing one.
  StatementResult execBatch(const std::vector<std::string>& statements);
  // Rows by column name; nullopt when the query failed.
  std::optional<std::vector<Row>> query(const std::string& sql,
                                        const std::vector<std::string>& params = {});
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // Set once a statement failed for a reason other than an existing table.
  bool hadFailure() const { return failed_; }
  Console& console() { return console_; }

 private:
  Database(sqlite3* db, std::filesystem::path file, Console& console)
      : db_(db), file_(std::move(file)), console_(console) {}
  void trace(const std::string& sql, const std::vector<std::string>& params);
  void reportFailure(const std::string& sql);
  sqlite3* db_;
  std::filesystem::path file_;
  Console& console_;
  bool failed_ = false;
};

}  // namespace cb
