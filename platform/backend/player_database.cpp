#include "platform/backend/player_database.h"

#include <sqlite3.h>

#include <cstdio>
#include <nlohmann/json.hpp>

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
static_assert(std::size(kMigrations) == PlayerDatabase::kSchemaVersion);

std::optional<std::string> optionalText(const SqliteStatement& s, int column) {
    if (s.isNull(column)) return std::nullopt;
    return s.text(column);
}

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
        if (parsed.is_object()) {
            std::map<std::string, std::string> data;
            for (const auto& [k, v] : parsed.items()) {
                if (v.is_string()) data[k] = v.get<std::string>();
            }
            item.CustomData = std::move(data);
        }
    }
    return item;
}

constexpr const char* kItemColumns =
    "instance_id, item_id, item_class, purchase_date, remaining_uses, uses_added, display_name, custom_data";

}  // namespace

PlayerDatabase::PlayerDatabase(const std::filesystem::path& file) {
    openOrReplace(file);
}

PlayerDatabase::~PlayerDatabase() {
    sqlite3_close(db_);
}

bool PlayerDatabase::open(const std::string& name) {
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    try {
        // Reading the schema is what finds a file that is no database.
        exec("PRAGMA foreign_keys = ON");
        SqliteStatement(db_, "SELECT count(*) FROM sqlite_master").run();
        migrate();
        return true;
    } catch (const DatabaseError&) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
}

void PlayerDatabase::openOrReplace(const std::filesystem::path& file) {
    const std::string name = file.string();
    if (name != kInMemory && file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (open(name)) return;
    if (name == kInMemory) throw DatabaseError("cannot create the in-memory player database");
    std::filesystem::path aside = name + kDamagedSuffix;
    for (int n = 1; std::filesystem::exists(aside); ++n)
        aside = name + kDamagedSuffix + "." + std::to_string(n);
    Debug::LogError("Player database " + name + " is not a readable database; moved to " + aside.string() +
                    " and started afresh");
    std::filesystem::rename(file, aside);
    movedAside_ = aside;
    if (!open(name)) throw DatabaseError("cannot create the player database " + name);
}

void PlayerDatabase::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw DatabaseError(text);
    }
}

void PlayerDatabase::migrate() {
    SqliteStatement version(db_, "PRAGMA user_version");
    version.step();
    const auto current = version.integer(0);
    if (current > kSchemaVersion) throw DatabaseError("player database is newer than this build");
    for (auto step = current; step < kSchemaVersion; ++step) {
        transaction([&] {
            exec(kMigrations[step]);
            exec(("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
        });
    }
}

void PlayerDatabase::transaction(const std::function<void()>& work) {
    if (transactionDepth_ > 0) {
        work();
        return;
    }
    exec("BEGIN IMMEDIATE");
    ++transactionDepth_;
    try {
        work();
        --transactionDepth_;
        exec("COMMIT");
    } catch (...) {
        --transactionDepth_;
        exec("ROLLBACK");
        throw;
    }
}

std::string PlayerDatabase::nextId(const std::string& kind) {
    std::int64_t next = 1;
    transaction([&] {
        SqliteStatement read(db_, "SELECT next FROM sequences WHERE kind = ?1");
        read.bind(1, kind);
        if (read.step()) next = read.integer(0);
        SqliteStatement write(db_, "INSERT OR REPLACE INTO sequences (kind, next) VALUES (?1, ?2)");
        write.bind(1, kind).bind(2, next + 1).run();
    });
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(next));
    return kind + text;
}

std::optional<std::string> PlayerDatabase::playerByCustomId(const std::string& customId) {
    SqliteStatement s(db_, "SELECT player_id FROM players WHERE custom_id = ?1");
    s.bind(1, customId);
    if (s.step()) return s.text(0);
    return std::nullopt;
}

std::optional<std::string> PlayerDatabase::playerByFacebookId(const std::string& facebookId) {
    SqliteStatement s(db_, "SELECT player_id FROM players WHERE facebook_id = ?1");
    s.bind(1, facebookId);
    if (s.step()) return s.text(0);
    return std::nullopt;
}

std::string PlayerDatabase::createPlayer(const std::string& customId) {
    std::string id;
    transaction([&] {
        id = nextId("P");
        SqliteStatement s(db_, "INSERT INTO players (player_id, custom_id) VALUES (?1, ?2)");
        s.bind(1, id);
        if (customId.empty()) {
            s.bindNull(2);
        } else {
            s.bind(2, customId);
        }
        s.run();
    });
    return id;
}

std::optional<std::string> PlayerDatabase::facebookIdOf(const std::string& playerId) {
    SqliteStatement s(db_, "SELECT facebook_id FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    if (s.step()) return optionalText(s, 0);
    return std::nullopt;
}

void PlayerDatabase::setFacebookId(const std::string& playerId,
                                   const std::optional<std::string>& facebookId) {
    transaction([&] {
        SqliteStatement s(db_, "UPDATE players SET facebook_id = ?2 WHERE player_id = ?1");
        s.bind(1, playerId).bind(2, facebookId).run();
    });
}

std::optional<std::string> PlayerDatabase::customIdOf(const std::string& playerId) {
    SqliteStatement s(db_, "SELECT custom_id FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    if (s.step()) return optionalText(s, 0);
    return std::nullopt;
}

void PlayerDatabase::countLogin(const std::string& playerId) {
    transaction([&] {
        SqliteStatement s(db_, "UPDATE players SET login_count = login_count + 1 WHERE player_id = ?1");
        s.bind(1, playerId).run();
    });
}

int PlayerDatabase::loginCount(const std::string& playerId) {
    SqliteStatement s(db_, "SELECT login_count FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    return s.step() ? static_cast<int>(s.integer(0)) : 0;
}

std::string PlayerDatabase::displayName(const std::string& playerId) {
    SqliteStatement s(db_, "SELECT display_name FROM players WHERE player_id = ?1");
    s.bind(1, playerId);
    return s.step() ? s.text(0) : std::string();
}

void PlayerDatabase::setDisplayName(const std::string& playerId, const std::string& name) {
    transaction([&] {
        SqliteStatement s(db_, "UPDATE players SET display_name = ?2 WHERE player_id = ?1");
        s.bind(1, playerId).bind(2, name).run();
    });
}

std::vector<ItemInstance> PlayerDatabase::items(const std::string& owner) {
    SqliteStatement s(
        db_, std::string("SELECT ") + kItemColumns + " FROM items WHERE owner = ?1 ORDER BY instance_id");
    s.bind(1, owner);
    std::vector<ItemInstance> found;
    while (s.step()) found.push_back(readItem(s));
    return found;
}

std::optional<ItemInstance> PlayerDatabase::item(const std::string& owner, const std::string& instanceId) {
    SqliteStatement s(
        db_, std::string("SELECT ") + kItemColumns + " FROM items WHERE owner = ?1 AND instance_id = ?2");
    s.bind(1, owner).bind(2, instanceId);
    if (s.step()) return readItem(s);
    return std::nullopt;
}

ItemInstance PlayerDatabase::addItem(const std::string& owner, ItemInstance item) {
    transaction([&] {
        item.ItemInstanceId = nextId("I");
        SqliteStatement s(
            db_,
            "INSERT INTO items (instance_id, owner, item_id, item_class, purchase_date, remaining_uses,"
            " uses_added, display_name, custom_data) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        s.bind(1, item.ItemInstanceId).bind(2, owner).bind(3, item.ItemId).bind(4, item.ItemClass);
        s.bind(5, item.PurchaseDate).bind(6, item.RemainingUses).bind(7, item.UsesIncrementedBy);
        s.bind(8, item.DisplayName);
        if (item.CustomData) {
            s.bind(9, nlohmann::json(*item.CustomData).dump());
        } else {
            s.bindNull(9);
        }
        s.run();
    });
    return item;
}

void PlayerDatabase::setRemainingUses(const std::string& instanceId, int uses) {
    transaction([&] {
        SqliteStatement s(db_, "UPDATE items SET remaining_uses = ?2 WHERE instance_id = ?1");
        s.bind(1, instanceId).bind(2, uses).run();
    });
}

void PlayerDatabase::removeItem(const std::string& instanceId) {
    transaction([&] {
        SqliteStatement s(db_, "DELETE FROM items WHERE instance_id = ?1");
        s.bind(1, instanceId).run();
    });
}

std::vector<CharacterRow> PlayerDatabase::characters(const std::string& playerId) {
    SqliteStatement s(
        db_, "SELECT character_id, name, type FROM characters WHERE player_id = ?1 ORDER BY character_id");
    s.bind(1, playerId);
    std::vector<CharacterRow> found;
    while (s.step()) found.push_back({s.text(0), s.text(1), s.text(2)});
    return found;
}

std::string PlayerDatabase::addCharacter(const std::string& playerId, const std::string& name,
                                         const std::string& type) {
    std::string id;
    transaction([&] {
        id = nextId("C");
        SqliteStatement s(
            db_, "INSERT INTO characters (character_id, player_id, name, type) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, id).bind(2, playerId).bind(3, name).bind(4, type).run();
    });
    return id;
}

std::map<std::string, std::string> PlayerDatabase::userData(const std::string& playerId, bool readOnly,
                                                            const std::vector<std::string>& keys) {
    std::map<std::string, std::string> found;
    if (keys.empty()) {
        SqliteStatement s(db_, "SELECT key, value FROM user_data WHERE player_id = ?1 AND read_only = ?2");
        s.bind(1, playerId).bind(2, readOnly ? 1 : 0);
        while (s.step()) found[s.text(0)] = s.text(1);
        return found;
    }
    // One statement and one lock of the file for all the keys.
    transaction([&] {
        SqliteStatement one(
            db_, "SELECT value FROM user_data WHERE player_id = ?1 AND read_only = ?2 AND key = ?3");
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
            db_,
            "INSERT OR REPLACE INTO user_data (player_id, read_only, key, value) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, playerId).bind(2, readOnly ? 1 : 0).bind(3, key).bind(4, value).run();
    });
}

void PlayerDatabase::removeUserData(const std::string& playerId, bool readOnly, const std::string& key) {
    transaction([&] {
        SqliteStatement s(db_, "DELETE FROM user_data WHERE player_id = ?1 AND read_only = ?2 AND key = ?3");
        s.bind(1, playerId).bind(2, readOnly ? 1 : 0).bind(3, key).run();
    });
}

std::map<std::string, int> PlayerDatabase::balances(const std::string& playerId) {
    SqliteStatement s(db_, "SELECT code, amount FROM balances WHERE player_id = ?1");
    s.bind(1, playerId);
    std::map<std::string, int> found;
    while (s.step()) found[s.text(0)] = static_cast<int>(s.integer(1));
    return found;
}

void PlayerDatabase::setBalance(const std::string& playerId, const std::string& code, int amount) {
    transaction([&] {
        SqliteStatement s(db_,
                          "INSERT OR REPLACE INTO balances (player_id, code, amount) VALUES (?1, ?2, ?3)");
        s.bind(1, playerId).bind(2, code).bind(3, amount).run();
    });
}

std::optional<std::string> PlayerDatabase::state(const std::string& playerId, const std::string& function,
                                                 const std::string& key) {
    SqliteStatement s(db_,
                      "SELECT value FROM script_state WHERE player_id = ?1 AND function = ?2 AND key = ?3");
    s.bind(1, playerId).bind(2, function).bind(3, key);
    if (s.step()) return s.text(0);
    return std::nullopt;
}

void PlayerDatabase::setState(const std::string& playerId, const std::string& function,
                              const std::string& key, const std::string& value) {
    transaction([&] {
        SqliteStatement s(
            db_,
            "INSERT OR REPLACE INTO script_state (player_id, function, key, value) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, playerId).bind(2, function).bind(3, key).bind(4, value).run();
    });
}

}  // namespace platform::backend
