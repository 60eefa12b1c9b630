#pragma once
// Each player's state in one SQLite file: account, items per owner (the player or one of its
// characters), characters, user data, read-only data, balances and the cloud-script functions' state
// records. The schema carries a version and grows by additive migrations. The file runs in WAL mode with
// full syncs, so a write answered survives a kill or a power cut. A file whose content is damaged
// (SQLite's NOTADB or CORRUPT, at open or from the quick check every open runs) is moved aside with its
// log files (".damaged", never deleted) and a fresh one is created; a busy or locked file is an error of
// the call and never moved, and a file of a newer schema is refused untouched.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend_records.h"
#include "platform/backend/sqlite_statement.h"

struct sqlite3;

namespace platform::backend {

struct CharacterRow {
    std::string CharacterId;
    std::string Name;
    std::string Type;
};

class PlayerDatabase {
public:
    static constexpr int kSchemaVersion = 2;
    static constexpr const char* kInMemory = ":memory:";
    static constexpr const char* kDamagedSuffix = ".damaged";
    // Left beside a file found damaged during a call, so that the next open sets it aside.
    static constexpr const char* kDamageMarkSuffix = ".damaged-mark";
    static constexpr int kBusyTimeoutMs = 5000;
    // Tries of BEGIN IMMEDIATE, each waiting up to the busy timeout.
    static constexpr int kBeginAttempts = 3;

    // The file (created with its directory when missing), or kInMemory. DatabaseError when the file is
    // busy beyond the timeout, of a newer schema, or cannot be opened.
    explicit PlayerDatabase(const std::filesystem::path& file, int busyTimeoutMs = kBusyTimeoutMs);
    ~PlayerDatabase();
    PlayerDatabase(const PlayerDatabase&) = delete;
    PlayerDatabase& operator=(const PlayerDatabase&) = delete;

    // Where a damaged file was moved, when it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
    // The error that found the file damaged during a call: every later use throws it, nothing more is
    // written, and the next open moves the file aside.
    const std::optional<DatabaseError>& damage() const { return damaged_; }
    // Records a damage error that surfaced outside a transaction; other errors are ignored.
    void noteDamage(const DatabaseError& error);

    // Runs the work as one transaction under the file's write lock: committed when it returns, rolled
    // back when it throws.
    void transaction(const std::function<void()>& work);
    // Runs just before each outermost commit (the crash tests stop a process there).
    void setBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

    std::optional<std::string> playerByCustomId(const std::string& customId);
    std::optional<std::string> playerByFacebookId(const std::string& facebookId);
    std::string createPlayer(const std::string& customId);
    std::optional<std::string> facebookIdOf(const std::string& playerId);
    void setFacebookId(const std::string& playerId, const std::optional<std::string>& facebookId);
    std::optional<std::string> customIdOf(const std::string& playerId);
    // Logins so far, counted by the backend at each one.
    void countLogin(const std::string& playerId);
    int loginCount(const std::string& playerId);
    std::string displayName(const std::string& playerId);
    void setDisplayName(const std::string& playerId, const std::string& name);

    std::vector<ItemInstance> items(const std::string& owner);
    std::optional<ItemInstance> item(const std::string& owner, const std::string& instanceId);
    // Stores the item under a new instance id and answers it as stored.
    ItemInstance addItem(const std::string& owner, ItemInstance item);
    void setRemainingUses(const std::string& instanceId, int uses);
    void removeItem(const std::string& instanceId);

    std::vector<CharacterRow> characters(const std::string& playerId);
    std::string addCharacter(const std::string& playerId, const std::string& name, const std::string& type);

    // Keys empty: every key.
    std::map<std::string, std::string> userData(const std::string& playerId, bool readOnly,
                                                const std::vector<std::string>& keys);
    void setUserData(const std::string& playerId, bool readOnly, const std::string& key,
                     const std::string& value);
    void removeUserData(const std::string& playerId, bool readOnly, const std::string& key);

    std::map<std::string, int> balances(const std::string& playerId);
    // Every player with its balance of the code (0 without one), the largest first, ties by player id.
    std::vector<std::pair<std::string, int>> ranking(const std::string& code);
    void setBalance(const std::string& playerId, const std::string& code, int amount);

    std::optional<std::string> state(const std::string& playerId, const std::string& function,
                                     const std::string& key);
    void setState(const std::string& playerId, const std::string& function, const std::string& key,
                  const std::string& value);

private:
    void openOrReplace(const std::filesystem::path& file);
    void open(const std::string& name);
    void close();
    sqlite3* handle();
    std::int64_t userVersion();
    std::string quickCheck();
    void begin();
    void rollback();
    void migrate();
    std::string nextId(const std::string& kind);
    void exec(const char* sql);

    sqlite3* db_ = nullptr;
    int busyTimeoutMs_;
    std::string name_;
    std::optional<std::filesystem::path> movedAside_;
    std::optional<DatabaseError> damaged_;
    std::function<void()> beforeCommit_;
    int transactionDepth_ = 0;
};

}  // namespace platform::backend
