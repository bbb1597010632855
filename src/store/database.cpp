/*
 * Runs SQL on one SQLite connection and turns its errors into return values. `exec` and `query`
 * follow the same path: prepare, bind the parameters, step to the end, and let `Statement`
 * finalize on the way out. A failure goes through `reportFailure`, which sets `failed_` and asks
 * for a console line; in `exec` an already existing table is told apart as its own result. After
 * `close` both refuse to run.
 */
#include "store/database.h"

#include <sqlite3.h>

#include "platform/device/console.h"
#include "platform/device/document_sync.h"

namespace cb {

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, Console& console) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    console.once("store", "store: cannot open " + file.string() + " (" +
                              (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
                              "); using the defaults, nothing is saved this run");
    // SQLite may hand back a handle even when opening fails; it holds the error text read above
    // and must still be closed.
    if (db) sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 200);
  return std::unique_ptr<Database>(new Database(db, file, console));
}

Database::~Database() { close(); }

void Database::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void Database::trace(const std::string& sql, const std::vector<std::string>& params) {
  if (!console_.tracing()) return;
  std::string line = "store " + sql;
  for (const auto& p : params) line += " ['" + p + "']";
  console_.trace(line);
}

// Must be called straight after the failing step, since `sqlite3_errmsg` tells of the latest call
// on the connection.
void Database::reportFailure(const std::string& sql) {
  failed_ = true;
  console_.once("store", std::string("store: a statement failed (") + sqlite3_errmsg(db_) +
                             "); the stored data is left as it was: " + sql);
}

namespace {

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() {
    if (stmt) sqlite3_finalize(stmt);
  }
};

// SQLite has no error code of its own for this case, so the message is searched, as in "table
// window already exists".
bool isTableExists(sqlite3* db) {
  std::string msg = sqlite3_errmsg(db);
  return msg.find("already exists") != std::string::npos;
}

}  // namespace

StatementResult Database::exec(const std::string& sql, const std::vector<std::string>& params) {
  if (!db_) return StatementResult::Failed;
  trace(sql, params);
  Statement s;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s.stmt, nullptr) != SQLITE_OK) {
    if (isTableExists(db_)) return StatementResult::TableExists;
    reportFailure(sql);
    return StatementResult::Failed;
  }
  for (std::size_t i = 0; i < params.size(); ++i)
    sqlite3_bind_text(s.stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    if (isTableExists(db_)) return StatementResult::TableExists;
    reportFailure(sql);
    return StatementResult::Failed;
  }
  // A finished write (outside an open transaction) is handed on at once.
  if (!sqlite3_stmt_readonly(s.stmt) && sqlite3_get_autocommit(db_)) documentWritten(file_);
  return StatementResult::Ok;
}

StatementResult Database::execBatch(const std::vector<std::string>& statements) {
  for (const auto& sql : statements) {
    StatementResult r = exec(sql);
    // No transaction is opened here, so statements that ran before the failing one stay in effect;
    // `TableExists` stops the run too.
    if (r != StatementResult::Ok) return r;
  }
  return StatementResult::Ok;
}

std::optional<std::vector<Row>> Database::query(const std::string& sql,
                                                const std::vector<std::string>& params) {
  if (!db_) return std::nullopt;
  trace(sql, params);
  Statement s;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s.stmt, nullptr) != SQLITE_OK) {
    reportFailure(sql);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < params.size(); ++i)
    sqlite3_bind_text(s.stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
  std::vector<Row> rows;
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    Row row;
    int n = sqlite3_column_count(s.stmt);
    for (int c = 0; c < n; ++c) {
      const unsigned char* text = sqlite3_column_text(s.stmt, c);
      // NULL becomes empty text, so callers cannot tell the two apart; numbers arrive as text, 1
      // as "1".
      row[sqlite3_column_name(s.stmt, c)] = text ? reinterpret_cast<const char*>(text) : "";
    }
    rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) {
    // The rows read so far are dropped, so a caller gets the full result or nullopt.
    reportFailure(sql);
    return std::nullopt;
  }
  return rows;
}

}  // namespace cb
