/*
 * Stores players, items, characters, user data, balances and script state in one SQLite database.
 * Opening looks for a damage mark, checks the schema version and the file's integrity, then
 * migrates; a damaged file is renamed aside and a fresh one is started in its place. Changes to
 * stored data run through transaction(), which joins nested calls to the outermost one, so a
 * method can take an id from nextId() and insert its row as one unit. Queries get the connection
 * from handle(), which throws once damage has been recorded, while the opening steps use the raw
 * connection.
 */
#include "platform/backend/player_database.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/backend/sqlite_statement.h"
#include "platform/core/debug.h"

namespace platform::backend {

namespace {

// Each step adds to the schema; existing steps never change, so every older file migrates forward.
const char* const kMigrations[] = {
    "CREATE TABLE players (player_id TEXT PRIMARY KEY, custom_id TEXT UNIQUE, facebook_id TEXT UNIQUE,"
    " display_name TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE items (instance_id TEXT PRIMARY KEY, owner TEXT NOT NULL, item_id TEXT NOT NULL,"
    " item_class TEXT NOT NULL, purchase_date INTEGER, remaining_uses INTEGER, uses_added INTEGER,"
    " display_name TEXT NOT NULL, custom_data TEXT);"
    "CREATE INDEX items_by_owner ON items(owner, instance_id);"
    "CREATE TABLE characters (character_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, name TEXT NOT NULL,"
    " type TEXT NOT NULL);"
    "CREATE TABLE user_data (player_id TEXT NOT NULL, read_only INTEGER NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, PRIMARY KEY (player_id, read_only, key));"
    "CREATE TABLE balances (player_id TEXT NOT NULL, code TEXT NOT NULL, amount INTEGER NOT NULL,"
    " PRIMARY KEY (player_id, code));"
    "CREATE TABLE script_state (player_id TEXT NOT NULL, function TEXT NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, PRIMARY KEY (player_id, function, key));"
    "CREATE TABLE sequences (kind TEXT PRIMARY KEY, next INTEGER NOT NULL);",
    "ALTER TABLE players ADD COLUMN login_count INTEGER NOT NULL DEFAULT 0;",
};
// Entry n takes a file from version n to n + 1, so the number of entries is the newest version.
// Adding a step without raising kSchemaVersion fails to compile here.
static_assert(std::size(kMigrations) == PlayerDatabase::kSchemaVersion);

// Keeps SQL NULL apart from an empty string: NULL gives nullopt, a stored '' gives an empty text.
std::optional<std::string> optionalText(const SqliteStatement& s, int column) {
    if (s.isNull(column)) return std::nullopt;
    return s.text(column);
}

// Reads columns by position, in the order of kItemColumns; change the two together. A NULL number
// leaves the field as a new ItemInstance has it.
ItemInstance readItem(const SqliteStatement& s) {
    ItemInstance item;
    item.ItemInstanceId = s.text(0);
    item.ItemId = s.text(1);
    item.ItemClass = s.text(2);
    if (!s.isNull(3)) item.PurchaseDate = s.integer(3);
    if (!s.isNull(4)) item.RemainingUses = static_cast<int>(s.integer(4));
    if (!s.isNull(5)) item.UsesIncrementedBy = static_cast<int>(s.integer(5));
    item.DisplayName = s.text(6);
    if (const auto custom = optionalText(s, 7)) {
        // Written by addItem from a text map; anything else reads as none.
        const auto parsed = nlohmann::json::parse(*custom, nullptr, false);
        // An empty object still gives an empty map, so "no custom data" (NULL) and "custom data
        // without entries" stay distinct through a round trip with addItem.
        if (parsed.is_object()) {
            std::map<std::string, std::string> data;
            // Values that are not strings are dropped one by one: {"a":"x","b":1} gives only a.
            for (const auto& [k, v] : parsed.items()) {
                if (v.is_string()) data[k] = v.get<std::string>();
            }
            item.CustomData = std::move(data);
        }
    }
    return item;
}

// The order is a contract with readItem, which knows these columns only as 0 to 7.
constexpr const char* kItemColumns =
    "instance_id, item_id, item_class, purchase_date, remaining_uses, uses_added, display_name, custom_data";

}  // namespace

PlayerDatabase::PlayerDatabase(const std::filesystem::path& file, int busyTimeoutMs)
    : busyTimeoutMs_(busyTimeoutMs) {
    openOrReplace(file);
}

PlayerDatabase::~PlayerDatabase() {
    close();
}

// Does nothing when there is no connection, so the failure paths of open() and the destructor can
// both call it. SQLite refuses to close a connection that still has unfinalized statements, so
// they have to end first.
void PlayerDatabase::close() {
    if (!db_) return;
    // A damaged file is left as it is: its log is not folded into it.
    if (damaged_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

// Once damage is recorded, each call throws that first error again, so later queries and
// transactions stop before they touch the file.
sqlite3* PlayerDatabase::handle() {
    if (damaged_) throw *damaged_;
    return db_;
}

// Records the first damage only; later errors leave the stored reason alone. An in-memory database
// has no file to set aside, so it is never marked.
void PlayerDatabase::noteDamage(const DatabaseError& error) {
    if (!error.damaged() || damaged_ || name_ == kInMemory) return;
    damaged_ = error;
    // The next start sets the file aside even when its own check finds nothing.
    std::FILE* mark = std::fopen((name_ + kDamageMarkSuffix).c_str(), "w");
    // If the mark cannot be written, damaged_ still stops this object, but the next start then
    // depends on its own integrity check.
    if (mark) {
        std::fputs(error.what(), mark);
        std::fclose(mark);
    }
}

// Either leaves a checked, migrated connection in db_ or closes it and throws. The order matters:
// mark, version and integrity are read before the first statement that may write.
void PlayerDatabase::open(const std::string& name) {
    name_ = name;
    damaged_.reset();
    // SQLite usually hands back a connection even when opening fails, and it carries the error
    // text. That is why the error is built before close(); the pointer is null only when there was
    // no memory for it.
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const DatabaseError error = db_ ? DatabaseError::Last(db_, "cannot open the player database " + name)
                                        : DatabaseError("cannot open the player database " + name);
        close();
        throw error;
    }
    // From here on SQLite gives extended result codes, whose low byte is the primary code:
    // SQLITE_IOERR_READ is 266, which is 10 + 256. A comparison with a primary code has to mask
    // the rest.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    try {
        if (name != kInMemory) {
            std::FILE* mark = std::fopen((name + kDamageMarkSuffix).c_str(), "r");
            if (mark) {
                // Reads up to 511 bytes, so a longer reason is cut. An empty mark still counts:
                // the file's existence is the signal, and a standard message takes the place of
                // the text.
                char reason[512] = {};
                const std::size_t n = std::fread(reason, 1, sizeof reason - 1, mark);
                std::fclose(mark);
                throw DatabaseError(
                    n ? std::string(reason, n) : DatabaseError::DamagedMessage(name, "marked"),
                    SQLITE_CORRUPT);
            }
        }
        // Read before anything is written: a newer file is refused untouched.
        const auto version = userVersion();
        // With two migration steps kSchemaVersion is 2: a file at 3 is refused here, while one at
        // 0 or 1 goes on to migrate().
        if (version > kSchemaVersion) {
            throw DatabaseError("the player database " + name + " has schema version " +
                                std::to_string(version) + ", newer than this build's " +
                                std::to_string(kSchemaVersion));
        }
        if (const std::string verdict = quickCheck(); verdict != "ok")
            throw DatabaseError(DatabaseError::DamagedMessage(name, verdict), SQLITE_CORRUPT);
        // These settings come before migrate() because SQLite cannot change to WAL inside a
        // transaction and ignores the foreign_keys setting there. WAL mode stays with the file;
        // the other two belong to the connection and are set at each open.
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
        exec("PRAGMA foreign_keys = ON");
        migrate();
    } catch (const DatabaseError& error) {
        // Set before close(), which reads it to decide whether the log may be folded into the
        // file.
        if (error.damaged()) damaged_ = error;
        close();
        throw;
    }
}

// Tries the file as it is, and after damage moves it away and opens a new one under the same name.
// If that second open fails, its error goes to the caller.
void PlayerDatabase::openOrReplace(const std::filesystem::path& file) {
    const std::string name = file.string();
    if (name != kInMemory && file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::string reason;
    try {
        open(name);
        return;
    } catch (const DatabaseError& error) {
        // Only damage leads to replacement. Any other error goes to the caller with the file still
        // in its place.
        if (!error.damaged() || name == kInMemory) throw;
        reason = error.what();
    }
    std::filesystem::path aside = name + kDamagedSuffix;
    // Looks for a free name so that an earlier damaged copy is not overwritten: first the plain
    // suffix, then the suffix with .1, .2 and so on.
    for (int n = 1; std::filesystem::exists(aside); ++n)
        aside = name + kDamagedSuffix + "." + std::to_string(n);
    // The log files belong to the file: left behind they would be read into the fresh one.
    std::filesystem::rename(file, aside);
    // Each companion keeps its ending after the new name, which is where SQLite looks for it if
    // the moved file is opened. A failed move is ignored here, whereas a failed move of the main
    // file throws.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code ec;
        if (std::filesystem::exists(name + companion, ec))
            std::filesystem::rename(name + companion, aside.string() + companion, ec);
    }
    std::error_code ec;
    // The mark has to go before the next open(), which would otherwise take the fresh file for a
    // damaged one.
    std::filesystem::remove(name + kDamageMarkSuffix, ec);
    Debug::LogError(reason + "; moved to " + aside.string() + " and started afresh");
    movedAside_ = aside;
    open(name);
    // Ids the moved file gave out stay unique: the fresh sequence starts past any it could have reached.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The seed is the time in microseconds since 1970, while a counter that starts at 1 rises by
    // one per player. The old counter could reach the seed only by creating players at a rate of
    // one per microsecond.
    transaction([&] {
        SqliteStatement s(handle(), "INSERT OR REPLACE INTO sequences (kind, next) VALUES ('P', ?1)");
        s.bind(1, static_cast<std::int64_t>(now)).run();
    });
}

std::string PlayerDatabase::quickCheck() {
    // The first line is the reason; the statement ends before the log mode may change.
    SqliteStatement check(db_, "PRAGMA quick_check");
    if (!check.step()) return "ok";
    // The first line that says what is wrong, not the heading that names the schema.
    std::istringstream lines(check.text(0));
    std::string line;
    // For a text of "*** in database main ***" followed by a line about a page, the second line is
    // returned. If only headings or blank lines come, the whole text is.
    while (std::getline(lines, line))
        if (!line.empty() && !line.starts_with("***")) return line;
    return check.text(0);
}

// A file SQLite has just created reports 0, which makes migrate() start with the first step. It
// uses db_ directly because it runs while the file is still being opened.
std::int64_t PlayerDatabase::userVersion() {
    SqliteStatement version(db_, "PRAGMA user_version");
    version.step();
    return version.integer(0);
}

// sqlite3_exec runs all the statements in the text, separated by semicolons; the first migration
// step depends on this, as it creates several tables at once.
void PlayerDatabase::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseError::Last(db_, std::string("cannot run ") + sql);
}

void PlayerDatabase::migrate() {
    // A file that is up to date returns here without taking the write lock. The version is read
    // again inside the transaction, because another process may have migrated the file while this
    // one waited.
    if (userVersion() == kSchemaVersion) return;
    // Under the write lock: two processes opening a new file at once migrate it once.
    transaction([&] {
        // At version 1 the loop runs entry 1, which adds login_count, and then sets the version to
        // 2. The version is part of the transaction, so a failed step rolls back the schema and
        // the number together.
        for (auto step = userVersion(); step < kSchemaVersion; ++step) {
            exec(kMigrations[step]);
            exec(("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
        }
    });
}

// BEGIN IMMEDIATE takes the write lock at the start, so a read followed by a write, as in
// nextId(), cannot be overtaken by another process in between. The longest wait is about
// kBeginAttempts times busyTimeoutMs_; an error other than busy is thrown at once.
void PlayerDatabase::begin() {
    // The busy timeout waits inside each try; a writer that holds the file longer gets a few more.
    for (int attempt = 1;; ++attempt) {
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return;
        DatabaseError error = DatabaseError::Last(db_, "cannot begin a transaction");
        if (!error.busy() || attempt >= kBeginAttempts) throw error;
    }
}

// Runs the work as one unit: all of it is committed or none. A nested call just runs inside the
// outer transaction, so its changes last only if the outermost one commits. Work that catches an
// exception from a nested call and carries on would commit whatever that call had already written.
void PlayerDatabase::transaction(const std::function<void()>& work) {
    if (transactionDepth_ > 0) {
        work();
        return;
    }
    // Called only for its check: it throws when damage is on record, before a transaction is
    // begun.
    handle();
    begin();
    ++transactionDepth_;
    try {
        work();
        // Runs once for each outermost transaction, while its changes can still be undone; an
        // exception from it rolls everything back.
        if (beforeCommit_) beforeCommit_();
        --transactionDepth_;
        exec("COMMIT");
    } catch (const DatabaseError& error) {
        // Set to 0, not counted down, because a failing COMMIT arrives here after the depth has
        // already been lowered.
        transactionDepth_ = 0;
        rollback();
        noteDamage(error);
        throw;
    } catch (...) {
        transactionDepth_ = 0;
        rollback();
        throw;
    }
}

// SQLite ends the transaction by itself after some errors, such as a full disk, and a ROLLBACK
// would then fail. Its result is not looked at, so the error that led here stays the one reported.
void PlayerDatabase::rollback() {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Gives the kind followed by the counter as 16 hex digits: the first item is I0000000000000001,
// the tenth I000000000000000A. The fixed width makes text order equal number order, which the
// ORDER BY in items() and characters() uses to list in order of creation. Inside an outer
// transaction that rolls back, the number is given back too.
std::string PlayerDatabase::nextId(const std::string& kind) {
    std::int64_t next = 1;
    transaction([&] {
        SqliteStatement read(handle(), "SELECT next FROM sequences WHERE kind = ?1");
        read.bind(1, kind);
        if (read.step()) next = read.integer(0);
        SqliteStatement write(handle(), "INSERT OR REPLACE INTO sequences (kind, next) VALUES (?1, ?2)");
        write.bind(1, kind).bind(2, next + 1).run();
    });
    // 16 digits and the closing null character.
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(next));
    return kind + text;
}

// The column is UNIQUE, so there is one match at most and the first row is the answer.
std::optional<std::string> PlayerDatabase::playerByCustomId(const std::string& customId) {
    SqliteStatement s(handle(), "SELECT player_id FROM players WHERE custom_id = ?1");
    s.bind(1, customId);
    if (s.step()) return s.text(0);
    return std::nullopt;
}

std::optional<std::string> PlayerDatabase::playerByFacebookId(const std::string& facebookId) {
    SqliteStatement s(handle(), "SELECT player_id FROM players WHERE facebook_id = ?1");
    s.bind(1, facebookId);
    if (s.step()) return s.text(0);
    return std::nullopt;
}

std::string PlayerDatabase::createPlayer(const std::string& customId) {
    std::string id;
    transaction([&] {
        id = nextId("P");
        SqliteStatement s(handle(), "INSERT INTO players (player_id, custom_id) VALUES (?1, ?2)");
        s.bind(1, id);
        // An empty id is stored as NULL because a UNIQUE column accepts many NULLs but only one
        // ''. Without this, a second player without a custom id would be rejected.
        if (customId.empty()) {
            s.bindNull(2);
        } else {
            s.bind(2, customId);
        }
        s.run();
    });
    return id;
}

// nullopt means either that the player is unknown or that no id is linked; the two cannot be told
// apart here.
std::optional<std::string> PlayerDatabase::facebookIdOf(const std::string& playerId) {
    SqliteStatement s(handle(), "SELECT facebook_id FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    if (s.step()) return optionalText(s, 0);
    return std::nullopt;
}

// The column is UNIQUE, so an id that another player holds has to be removed there first. An
// unknown player matches no row, and nothing changes.
void PlayerDatabase::setFacebookId(const std::string& playerId,
                                   const std::optional<std::string>& facebookId) {
    transaction([&] {
        SqliteStatement s(handle(), "UPDATE players SET facebook_id = ?2 WHERE player_id = ?1");
        s.bind(1, playerId).bind(2, facebookId).run();
    });
}

std::optional<std::string> PlayerDatabase::customIdOf(const std::string& playerId) {
    SqliteStatement s(handle(), "SELECT custom_id FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    if (s.step()) return optionalText(s, 0);
    return std::nullopt;
}

// The addition happens inside the UPDATE, so no count is read out and written back, and two
// processes cannot lose a login between them.
void PlayerDatabase::countLogin(const std::string& playerId) {
    transaction([&] {
        SqliteStatement s(handle(), "UPDATE players SET login_count = login_count + 1 WHERE player_id = ?1");
        s.bind(1, playerId).run();
    });
}

int PlayerDatabase::loginCount(const std::string& playerId) {
    SqliteStatement s(handle(), "SELECT login_count FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    return s.step() ? static_cast<int>(s.integer(0)) : 0;
}

// An empty result stands both for an unknown player and for one who has not set a name.
std::string PlayerDatabase::displayName(const std::string& playerId) {
    SqliteStatement s(handle(), "SELECT display_name FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    return s.step() ? s.text(0) : std::string();
}

void PlayerDatabase::setDisplayName(const std::string& playerId, const std::string& name) {
    transaction([&] {
        SqliteStatement s(handle(), "UPDATE players SET display_name = ?2 WHERE player_id = ?1");
        s.bind(1, playerId).bind(2, name).run();
    });
}

std::vector<ItemInstance> PlayerDatabase::items(const std::string& owner) {
    SqliteStatement s(handle(), std::string("SELECT ") + kItemColumns +
                                    " FROM items WHERE owner = ?1 ORDER BY instance_id");
    s.bind(1, owner);
    std::vector<ItemInstance> found;
    while (s.step()) found.push_back(readItem(s));
    return found;
}

// The owner is part of the match, so an instance that belongs to someone else is reported as not
// found.
std::optional<ItemInstance> PlayerDatabase::item(const std::string& owner, const std::string& instanceId) {
    SqliteStatement s(handle(), std::string("SELECT ") + kItemColumns +
                                    " FROM items WHERE owner = ?1 AND instance_id = ?2");
    s.bind(1, owner).bind(2, instanceId);
    if (s.step()) return readItem(s);
    return std::nullopt;
}

// Any instance id in the item passed in is replaced by a new one. The caller needs the returned
// copy to learn it.
ItemInstance PlayerDatabase::addItem(const std::string& owner, ItemInstance item) {
    transaction([&] {
        item.ItemInstanceId = nextId("I");
        SqliteStatement s(
            handle(),
            "INSERT INTO items (instance_id, owner, item_id, item_class, purchase_date, remaining_uses,"
            " uses_added, display_name, custom_data) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        s.bind(1, item.ItemInstanceId).bind(2, owner).bind(3, item.ItemId).bind(4, item.ItemClass);
        s.bind(5, item.PurchaseDate).bind(6, item.RemainingUses).bind(7, item.UsesIncrementedBy);
        s.bind(8, item.DisplayName);
        // The JSON library throws on text that is not valid UTF-8; the transaction then rolls
        // back, and the id is not used up.
        if (item.CustomData) {
            s.bind(9, nlohmann::json(*item.CustomData).dump());
        } else {
            s.bindNull(9);
        }
        s.run();
    });
    return item;
}

// Matches by instance id alone, without an owner, so a caller acting for one player can confirm
// ownership with item() first. A count of 0 is stored like any other and does not remove the item.
void PlayerDatabase::setRemainingUses(const std::string& instanceId, int uses) {
    transaction([&] {
        SqliteStatement s(handle(), "UPDATE items SET remaining_uses = ?2 WHERE instance_id = ?1");
        s.bind(1, instanceId).bind(2, uses).run();
    });
}

void PlayerDatabase::removeItem(const std::string& instanceId) {
    transaction([&] {
        SqliteStatement s(handle(), "DELETE FROM items WHERE instance_id = ?1");
        s.bind(1, instanceId).run();
    });
}

std::vector<CharacterRow> PlayerDatabase::characters(const std::string& playerId) {
    SqliteStatement s(
        handle(),
        "SELECT character_id, name, type FROM characters WHERE player_id = ?1 ORDER BY character_id");
    s.bind(1, playerId);
    std::vector<CharacterRow> found;
    while (s.step()) found.push_back({s.text(0), s.text(1), s.text(2)});
    return found;
}

// The schema puts no uniqueness on the name, so a player can have several characters of the same
// name, told apart by id.
std::string PlayerDatabase::addCharacter(const std::string& playerId, const std::string& name,
                                         const std::string& type) {
    std::string id;
    transaction([&] {
        id = nextId("C");
        SqliteStatement s(
            handle(), "INSERT INTO characters (character_id, player_id, name, type) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, id).bind(2, playerId).bind(3, name).bind(4, type).run();
    });
    return id;
}

// An empty key list means all the player's entries, not none. Keys without a value are left out of
// the result. The read-only flag is part of the primary key, so the same key can hold one value in
// each of the two sets.
std::map<std::string, std::string> PlayerDatabase::userData(const std::string& playerId, bool readOnly,
                                                            const std::vector<std::string>& keys) {
    std::map<std::string, std::string> found;
    if (keys.empty()) {
        SqliteStatement s(handle(),
                          "SELECT key, value FROM user_data WHERE player_id = ?1 AND read_only = ?2");
        s.bind(1, playerId).bind(2, readOnly ? 1 : 0);
        while (s.step()) found[s.text(0)] = s.text(1);
        return found;
    }
    // One statement and one lock of the file for all the keys.
    transaction([&] {
        SqliteStatement one(
            handle(), "SELECT value FROM user_data WHERE player_id = ?1 AND read_only = ?2 AND key = ?3");
        // The reset has to come before the new values, because SQLite refuses to bind to a
        // statement that has been stepped and not reset. A key listed twice is just read twice.
        for (const std::string& key : keys) {
            one.reset();
            one.bind(1, playerId).bind(2, readOnly ? 1 : 0).bind(3, key);
            if (one.step()) found[key] = one.text(0);
        }
    });
    return found;
}

void PlayerDatabase::setUserData(const std::string& playerId, bool readOnly, const std::string& key,
                                 const std::string& value) {
    transaction([&] {
        SqliteStatement s(
            handle(),
            "INSERT OR REPLACE INTO user_data (player_id, read_only, key, value) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, playerId).bind(2, readOnly ? 1 : 0).bind(3, key).bind(4, value).run();
    });
}

// Removing a key that is not there deletes no row and is no error.
void PlayerDatabase::removeUserData(const std::string& playerId, bool readOnly, const std::string& key) {
    transaction([&] {
        SqliteStatement s(handle(),
                          "DELETE FROM user_data WHERE player_id = ?1 AND read_only = ?2 AND key = ?3");
        s.bind(1, playerId).bind(2, readOnly ? 1 : 0).bind(3, key).run();
    });
}

// Holds only the codes that have a row; a balance that was never set is absent here, while
// ranking() counts it as 0.
std::map<std::string, int> PlayerDatabase::balances(const std::string& playerId) {
    SqliteStatement s(handle(), "SELECT code, amount FROM balances WHERE player_id = ?1");
    s.bind(1, playerId);
    std::map<std::string, int> found;
    while (s.step()) found[s.text(0)] = static_cast<int>(s.integer(1));
    return found;
}

// The code is tested in the ON clause, not in a WHERE, so players without such a balance stay in
// the list with 0. Equal amounts are ordered by player id, which keeps positions stable between
// calls. With P1 at 50, P2 without a row and P3 at 50, the order is P1, P3, P2.
std::vector<std::pair<std::string, int>> PlayerDatabase::ranking(const std::string& code) {
    SqliteStatement s(handle(),
                      "SELECT p.player_id, COALESCE(b.amount, 0) AS amount FROM players p LEFT JOIN balances b "
                      "ON b.player_id = p.player_id AND b.code = ?1 ORDER BY amount DESC, p.player_id");
    s.bind(1, code);
    std::vector<std::pair<std::string, int>> found;
    while (s.step()) found.emplace_back(s.text(0), static_cast<int>(s.integer(1)));
    return found;
}

// Writes the new total, not a difference. A caller that adds to a balance should read and write
// inside one transaction() so that no other change falls between.
void PlayerDatabase::setBalance(const std::string& playerId, const std::string& code, int amount) {
    transaction([&] {
        SqliteStatement s(handle(),
                          "INSERT OR REPLACE INTO balances (player_id, code, amount) VALUES (?1, ?2, ?3)");
        s.bind(1, playerId).bind(2, code).bind(3, amount).run();
    });
}

// nullopt means nothing was ever stored under this player, function and key; an empty stored value
// comes back as an empty string.
std::optional<std::string> PlayerDatabase::state(const std::string& playerId, const std::string& function,
                                                 const std::string& key) {
    SqliteStatement s(handle(),
                      "SELECT value FROM script_state WHERE player_id = ?1 AND function = ?2 AND key = ?3");
    s.bind(1, playerId).bind(2, function).bind(3, key);
    if (s.step()) return s.text(0);
    return std::nullopt;
}

// Player, function and key form the primary key, so a second write replaces the first, and two
// functions can use the same key name without touching each other's value.
void PlayerDatabase::setState(const std::string& playerId, const std::string& function,
                              const std::string& key, const std::string& value) {
    transaction([&] {
        SqliteStatement s(
            handle(),
            "INSERT OR REPLACE INTO script_state (player_id, function, key, value) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, playerId).bind(2, function).bind(3, key).bind(4, value).run();
    });
}

}  // namespace platform::backend
