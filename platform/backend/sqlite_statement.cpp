/*
 * Wraps one prepared statement and turns SQLite's result codes into exceptions. A statement is
 * prepared in the constructor, bound, stepped while rows last and finalised in the destructor;
 * reset makes it ready for another round. Failures go through DatabaseError::Last, which reads the
 * connection's error state and words damaged and busy files differently from the rest.
 */
#include "platform/backend/sqlite_statement.h"

#include <sqlite3.h>

namespace platform::backend {

// The low byte of an extended code is its primary code: 267, a corrupt virtual table, gives 267 &
// 255 = 11, SQLITE_CORRUPT. Code 0 is neither damaged nor busy.
bool DatabaseError::damaged() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool DatabaseError::busy() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string DatabaseError::DamagedMessage(const std::string& file, const std::string& reason) {
    return "the player database " + file + " is damaged: " + reason;
}

std::string DatabaseError::BusyMessage(const std::string& file, const std::string& reason) {
    return "the player database " + file + " is busy: " + reason;
}

// Must run before another call on the same connection, which could replace the error it reads. The
// probe exists just to classify the code before the message is chosen.
DatabaseError DatabaseError::Last(sqlite3* db, const std::string& what) {
    const int code = sqlite3_extended_errcode(db);
    const std::string reason = sqlite3_errmsg(db);
    const char* name = sqlite3_db_filename(db, "main");
    // An in-memory database has no file name, so null or empty becomes ":memory:".
    const std::string file = name && *name ? name : ":memory:";
    DatabaseError probe("", code);
    if (probe.damaged()) return DatabaseError(DamagedMessage(file, reason), code);
    if (probe.busy()) return DatabaseError(BusyMessage(file, reason), code);
    return DatabaseError(what + ": " + reason, code);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        throw DatabaseError::Last(db, "cannot prepare statement");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away
    // before step().
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError::Last(db_, "statement failed");
}

void SqliteStatement::run() {
    while (step()) {
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the old values; clearing makes parameters that are not bound again
    // null.
    sqlite3_clear_bindings(stmt_);
}

std::string SqliteStatement::text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The text is fetched before its byte count, since fetching may convert the column and change
    // its length. Null reads as an empty text, so isNull tells them apart.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

// Ask this before text() or integer() on the same column, as SQLite leaves the type undefined
// after a conversion.
bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

}  // namespace platform::backend
