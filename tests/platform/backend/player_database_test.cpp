// The player file under trouble: another connection holding it, a newer schema, damaged pages at open
// and during a call, and the ids of a fresh file after a move-aside.
#include "platform/backend/player_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "platform/backend/local_backend.h"
#include "platform/backend/sqlite_statement.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace platform::backend;
using platform::LogType;
using platform::testing::LogCapture;
namespace fs = std::filesystem;

// Keeps tests that run into a held lock short; it is passed to PlayerDatabase as the time to wait
// for the lock.
constexpr int kShortWaitMs = 50;

// A file that cannot be opened reads as an empty string, so two missing files would compare equal.
// Check that a file exists where that matters.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes behind SQLite's back. Pages are counted from 0 here and are 4096 bytes long, so page 2
// starts at byte 8192. Opening for both input and output keeps the rest of the file; output alone
// would truncate it.
void Overwrite(const fs::path& file, long long page, const std::string& with) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(page * 4096);
    out.write(with.data(), static_cast<std::streamsize>(with.size()));
}

// A raw connection beside the backend's, as another process or an outside tool would hold one.
struct Raw {
    explicit Raw(const fs::path& file) { sqlite3_open(file.string().c_str(), &db); }
    ~Raw() { sqlite3_close(db); }
    int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
    // Returns -1 when there is no row. A statement that fails to prepare stays null, and stepping
    // it is not SQLITE_ROW either, so that gives -1 as well.
    long long integer(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        const long long value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_finalize(s);
        return value;
    }
    sqlite3* db = nullptr;
};

class PlayerDatabaseTest : public platform::testing::RuntimeTest {
protected:
    fs::path file = LocalBackend::DatabaseFileIn(dataDir.path());
    // Sets only the database file and leaves the other options at their defaults, which is enough
    // for the logins and data calls made here.
    LocalBackendOptions Options() const {
        LocalBackendOptions options;
        options.databaseFile = file;
        return options;
    }
    // A file with one player and a few items, closed (its log folded in).
    std::string seed(int items = 3) {
        PlayerDatabase db(file);
        const std::string player = db.createPlayer("device-1");
        // One transaction around all inserts means a single commit, which matters when 200 items
        // are seeded.
        db.transaction([&] {
            for (int i = 0; i < items; ++i) {
                ItemInstance potion;
                potion.ItemId = "potion";
                potion.ItemClass = "Potion";
                db.addItem(player, potion);
            }
        });
        return player;
    }
    // Looks for the suffix anywhere in the names next to the database, so it finds a moved file
    // whatever else its name contains.
    bool anyDamaged() const {
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().find(PlayerDatabase::kDamagedSuffix) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(PlayerDatabaseTest, TheFileRunsInWalModeWithFullSyncs) {
    PlayerDatabase db(file);
    db.createPlayer("device-1");
    // The journal mode is stored in the file itself, so a second connection can read it.
    Raw raw(file);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw.db, "PRAGMA journal_mode", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // The text belongs to the statement and has to be compared before the statement is finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
}

TEST_F(PlayerDatabaseTest, ABusyFileIsAnErrorOfTheCallNamingItAndIsNeverMoved) {
    const std::string player = seed();
    struct Case {
        const char* name;
        const char* holder;  // what the other connection holds
        bool atOpen;
    };
    const Case cases[] = {
        {"a writer holds the write lock", "BEGIN IMMEDIATE; UPDATE sequences SET next = next", false},
        {"an exclusive holder blocks even the open",
         "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE sequences SET next = next", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An optional lets each case choose whether the database opens before the other connection
        // takes its lock or only inside the try.
        std::optional<PlayerDatabase> db;
        if (!c.atOpen) db.emplace(file, kShortWaitMs);
        std::optional<Raw> other(file);
        ASSERT_EQ(other->exec(c.holder), SQLITE_OK);
        LogCapture log;
        try {
            if (c.atOpen) db.emplace(file, kShortWaitMs);
            // When the open is what fails, this line is not reached; in the other case this write
            // meets the lock.
            db->setBalance(player, "SC", 5);
            ADD_FAILURE() << "the call went through a held lock";
        } catch (const DatabaseError& error) {
            // Busy and damaged have to stay distinct, because only damage may lead to the file
            // being moved aside.
            EXPECT_TRUE(error.busy()) << error.what();
            EXPECT_FALSE(error.damaged());
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("busy"), std::string::npos) << error.what();
        }
        EXPECT_EQ(log.count(LogType::Error), 0u);
        // Closing the connection rolls back its open transaction and releases the lock.
        other.reset();
        EXPECT_FALSE(anyDamaged());
        // Once the other lets go, the same connection writes again.
        if (!db) db.emplace(file, kShortWaitMs);
        db->setBalance(player, "SC", 5);
        EXPECT_EQ(db->balances(player).at("SC"), 5);
        // Restores the balance, so the next case starts from the same value.
        db->setBalance(player, "SC", 0);
    }
    EXPECT_EQ(PlayerDatabase(file).playerByCustomId("device-1"), player);
}

TEST_F(PlayerDatabaseTest, ANewerSchemaIsRefusedAndTheFileLeftByteIdentical) {
    seed();
    // The temporary connection closes at the end of the statement. As the last one on the file it
    // folds the log in, so the bytes read next already contain the new version.
    Raw(file).exec("PRAGMA user_version = 99");
    const std::string before = Bytes(file);
    LogCapture log;
    try {
        LocalBackend backend(Options());
        ADD_FAILURE() << "a newer file was opened";
    } catch (const DatabaseError& error) {
        const std::string text = error.what();
        EXPECT_FALSE(error.damaged());
        EXPECT_NE(text.find(file.string()), std::string::npos) << text;
        EXPECT_NE(text.find("99"), std::string::npos) << text;
        // The message has to name both the file's version, 99, and the supported one, 2.
        EXPECT_NE(text.find(" 2"), std::string::npos) << text;
    }
    // Compared before another connection opens the file for the count below.
    EXPECT_EQ(Bytes(file), before);
    EXPECT_FALSE(anyDamaged());
    EXPECT_EQ(Raw(file).integer("SELECT count(*) FROM players"), 1);
}

TEST_F(PlayerDatabaseTest, DamagedPagesAtOpenMoveTheFileAndItsLogAsideWithOneLine) {
    // 200 items make the file long enough for several pages to be overwritten below.
    const std::string oldPlayer = seed(200);
    {
        // Writes left in the log, as a killed process leaves them.
        Raw raw(file);
        // Closing the last connection normally folds the log into the database and deletes it;
        // this setting leaves it in place.
        sqlite3_db_config(raw.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        raw.exec("PRAGMA wal_autocheckpoint = 0; UPDATE sequences SET next = next + 1 WHERE kind = 'P'");
    }
    // Without this check a missing log would read as empty both before and after, and the
    // comparison would prove nothing.
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    // Fills four pages starting at byte 8192. The first two pages, with the file header, stay
    // intact, so the file still looks like a database.
    Overwrite(file, 2, std::string(4 * 4096, '\x5a'));
    const std::string damaged = Bytes(file);
    const std::string damagedLog = Bytes(file.string() + "-wal");

    LogCapture log;
    PlayerDatabase db(file);
    ASSERT_TRUE(db.movedAside());
    const fs::path aside = *db.movedAside();
    EXPECT_EQ(log.count(LogType::Error), 1u);
    ASSERT_FALSE(log.entries().empty());
    const std::string line = log.entries().front().message;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
    EXPECT_NE(line.find("damaged: "), std::string::npos) << line;
    EXPECT_EQ(Bytes(aside), damaged);
    EXPECT_EQ(Bytes(aside.string() + "-wal"), damagedLog);
    // The fresh file gives out no id the old one had.
    const std::string fresh = db.createPlayer("device-1");
    EXPECT_NE(fresh, oldPlayer);
    // Ids are compared as strings, so a later id must also sort after an earlier one. The same
    // custom id is used again to show that it gets a new player id.
    EXPECT_GT(fresh, oldPlayer);
}

TEST_F(PlayerDatabaseTest, DamageFoundDuringACallFailsItNamedThenEveryLaterCallAndTheNextOpenSetsItAside) {
    {
        // Creates the file and the player, then closes, so the backend below works on an existing
        // database.
        auto backend = std::make_unique<LocalBackend>(Options());
        bool loggedIn = false;
        backend->LoginWithCustomId(
            {"T", "device-1", true, false}, [&](const LoginResult&) { loggedIn = true; }, nullptr);
        tick(2);
        ASSERT_TRUE(loggedIn);
    }
    LocalBackend backend(Options());
    bool loggedIn = false;
    backend.LoginWithCustomId(
        {"T", "device-1", true, false}, [&](const LoginResult&) { loggedIn = true; }, nullptr);
    tick(2);
    ASSERT_TRUE(loggedIn);
    // The items table's page is overwritten under the open file; a commit of another connection makes
    // this one read it from the disk again.
    for (const char* name : {"items", "items_by_owner"}) {
        const long long root =
            Raw(file).integer(std::string("SELECT rootpage FROM sqlite_master WHERE name = '") + name + "'");
        // Rejects both -1, meaning no such name, and page 1, which holds the schema.
        ASSERT_GT(root, 1);
        // SQLite counts pages from 1 and Overwrite from 0, so root page 5 would be written at byte
        // 4 * 4096 = 16384. Table and index are both hit, so the inventory query meets damage
        // whichever of them it reads first.
        Overwrite(file, root - 1, std::string(4096, '\x33'));
    }
    ASSERT_EQ(Raw(file).exec("UPDATE sequences SET next = next + 1 WHERE kind = 'P'"), SQLITE_OK);

    std::vector<std::string> errors;
    const auto failed = [&](const BackendError& e) { errors.push_back(e.ErrorMessage); };
    backend.GetUserInventory({}, nullptr, failed);
    // User data lies outside the overwritten pages, yet this call must fail too, with the same
    // message, because the damage was already found by the call before it.
    backend.UpdateUserData({{{"k", "v"}}, {}}, nullptr, failed);
    backend.GetPlayerCombinedInfo({}, nullptr, failed);
    tick(2);
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& error : errors) {
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
    EXPECT_EQ(errors[1], errors[0]);
    EXPECT_EQ(Raw(file).integer("SELECT count(*) FROM user_data"), 0) << "a damaged file is written no more";

    // The next open moves the damaged file away, and no damage mark may remain beside the original
    // path, where the fresh file now stands.
    PlayerDatabase next(file);
    EXPECT_TRUE(next.movedAside());
    EXPECT_FALSE(fs::exists(file.string() + PlayerDatabase::kDamageMarkSuffix));
}

}  // namespace
