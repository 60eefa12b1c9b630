#pragma once
// Each player's state in one SQLite file: account, items per owner (the player or one of its
// characters), characters, user data, read-only data, balances and the cloud-script functions' state
// records. The schema carries a version and grows by additive migrations. A file that does not open as
// a database is moved aside (".damaged", never deleted) and a fresh one is created.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend_records.h"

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

    // The file (created with its directory when missing), or kInMemory.
    explicit PlayerDatabase(const std::filesystem::path& file);
    ~PlayerDatabase();
    PlayerDatabase(const PlayerDatabase&) = delete;
    PlayerDatabase& operator=(const PlayerDatabase&) = delete;

    // Where a damaged file was moved, when it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // Runs the work as one transaction: committed when it returns, rolled back when it throws.
    void transaction(const std::function<void()>& work);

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
    void setBalance(const std::string& playerId, const std::string& code, int amount);

    std::optional<std::string> state(const std::string& playerId, const std::string& function,
                                     const std::string& key);
    void setState(const std::string& playerId, const std::string& function, const std::string& key,
                  const std::string& value);

private:
    void openOrReplace(const std::filesystem::path& file);
    bool open(const std::string& name);
    void migrate();
    std::string nextId(const std::string& kind);
    void exec(const char* sql);

    sqlite3* db_ = nullptr;
    std::optional<std::filesystem::path> movedAside_;
    int transactionDepth_ = 0;
};

}  // namespace platform::backend
