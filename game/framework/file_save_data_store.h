#pragma once

// The save-data store kept in one file under the data folder. Callers work on the main thread against
// the table in memory; a flush writes the whole table on a worker thread, at once on request or from a
// loop every 60 seconds of game time.
//
// File (integers 32-bit little-endian): version 2, the pair count, each pair as key then value (the
// scrambled text as 7-bit length-prefixed UTF-8), the digest length 16 and the MD5 digest of the plain
// texts in file order. Writes replace the file atomically; a file that cannot be read is moved aside
// (".damaged") and the store opens empty.
//
// One writer at a time: a flush during a write has the writer write the newest table again when it is
// done, so an older table never overwrites a newer one. One re-entrant lock guards the table and the
// dirty flag; the writer holds it only while it encodes the table.

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/framework/dispatcher_job.h"
#include "game/framework/save_data_store.h"
#include "game/framework/singleton_behaviour.h"
#include "platform/core/coroutine.h"

// A save file that cannot be decoded; the text says what was wrong.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileSaveDataStore final : public SingletonBehaviour<FileSaveDataStore>, public SaveDataStore {
public:
    // The component; SaveDataStore::Instance answers the registered store.
    using SingletonBehaviour<FileSaveDataStore>::Instance;

    static constexpr const char* kFileName = "savedata.bin";
    static constexpr const char* kDamagedSuffix = ".damaged";
    static constexpr std::int32_t kVersion = 2;
    static constexpr float kAutoSaveSeconds = 60.0f;

    static std::filesystem::path FilePath(const std::filesystem::path& folder) { return folder / kFileName; }

    // The file's bytes for a table, and the table of a file's bytes (SaveFileError when damaged).
    static std::string Encode(const SaveDataTable& table);
    static SaveDataTable Decode(std::string_view bytes);

    // Loads once; later calls do nothing.
    void OpenIn(const std::filesystem::path& folder);
    const std::filesystem::path& path() const { return path_; }

    bool IsOpen() const override;
    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, const std::optional<std::string>& text) override;
    void Flush() override;
    SaveDataTable GetAll() const override;
    void ReplaceAll(const SaveDataTable& table) override;
    void SetAutoSave(bool on) override;

    // Blocks until no write is running or queued.
    void WaitForWrites();
    bool IsDirty() const;
    // Writes that reached the disk, and writes that failed, since the store was created.
    int CompletedWrites() const;
    int FailedWrites() const;

protected:
    void OnDestroy() override;

private:
    void RequireOpen() const;
    void Load();
    void MoveAside(const std::string& reason);
    void WriteLoop();
    platform::Routine AutoSaveLoop();

    std::filesystem::path path_;
    bool opened_ = false;
    bool autoSave_ = false;
    mutable std::recursive_mutex lock_;
    std::condition_variable_any writesDone_;
    SaveDataTable table_;
    bool dirty_ = false;
    bool writing_ = false;     // a worker is writing
    bool writeAgain_ = false;  // a flush came while it wrote
    int completedWrites_ = 0;
    int failedWrites_ = 0;
    std::shared_ptr<DispatcherJob> job_;
};
