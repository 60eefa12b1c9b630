#pragma once
// A prepared SQLite statement. Values only ever reach SQL through bind(): no request text is pasted
// into a statement.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::backend {

class DatabaseError : public std::runtime_error {
public:
    // `code`: SQLite's extended result code, 0 when the error is not SQLite's.
    explicit DatabaseError(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }
    // The file's content is damaged (SQLite's CORRUPT or NOTADB), as opposed to busy, locked, full or
    // unreadable for a while.
    bool damaged() const;
    bool busy() const;

    // The error of the connection's last failed call, the file named when the content is damaged or
    // the file busy.
    static DatabaseError Last(sqlite3* db, const std::string& what);
    // The text of a damaged or busy file's error: names the file and the reason.
    static std::string DamagedMessage(const std::string& file, const std::string& reason);
    static std::string BusyMessage(const std::string& file, const std::string& reason);

private:
    int code_;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1.
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    SqliteStatement& bindNull(int index);
    template <class V>
    SqliteStatement& bind(int index, const std::optional<V>& value) {
        return value ? bind(index, *value) : bindNull(index);
    }

    // True while a row is available.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Ready to run again with new values.
    void reset();

    std::string text(int column) const;
    std::int64_t integer(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace platform::backend
