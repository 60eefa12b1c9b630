/*
 * Keeps the save table in a map and tracks with dirty_ whether it has changed since the last
 * counted write. The data calls throw SaveDataStoreError while the store is closed; closing it
 * keeps the values.
 */
#pragma once

// A save-data store held in memory; a flush stands for writing the save file and is counted.

#include <map>
#include <mutex>

#include "game/framework/save_data_store.h"

class MemorySaveDataStore final : public SaveDataStore {
public:
    explicit MemorySaveDataStore(bool open = true) : open_(open) {}

    bool IsOpen() const override { return open_; }
    void SetOpen(bool open) { open_ = open; }
    void SetAutoFlush(bool autoFlush) { autoFlush_ = autoFlush; }
    void SetAutoSave(bool on) override {
        // Pending changes are written under the old mode first; on a closed store this throws and
        // autoFlush_ keeps its value.
        Flush();
        autoFlush_ = on;
    }

    std::optional<std::string> Get(const std::string& key) const override {
        RequireOpen();
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    void Set(const std::string& key, const std::optional<std::string>& text) override {
        RequireOpen();
        {
            std::lock_guard lock(mutex_);
            ++sets_;
            // When ApplyChange returns false the call still counts in sets_, but dirty_ stays as
            // it was and no flush follows.
            if (!ApplyChange(values_, key, text)) return;
            dirty_ = true;
        }
        // Flush locks mutex_ itself, so the block above must have released it.
        if (autoFlush_) Flush();
    }

    void Flush() override {
        RequireOpen();
        std::lock_guard lock(mutex_);
        // With auto flush off, two changing Set calls and then two flushes leave sets_ at 2 and
        // writes_ at 1.
        if (!dirty_) return;
        ++writes_;
        dirty_ = false;
    }

    SaveDataTable GetAll() const override {
        RequireOpen();
        std::lock_guard lock(mutex_);
        return values_;
    }

    void ReplaceAll(const SaveDataTable& table) override {
        RequireOpen();
        {
            std::lock_guard lock(mutex_);
            values_ = table;
            // Set without comparing tables, so even an identical one is written, whatever
            // autoFlush_ says.
            dirty_ = true;
        }
        Flush();
    }

    // Set calls, and flushes that had something to write.
    int sets() const { return sets_; }
    int writes() const { return writes_; }
    bool dirty() const { return dirty_; }

private:
    void RequireOpen() const {
        if (!open_) throw SaveDataStoreError(kNotOpenMessage);
    }

    mutable std::mutex mutex_;
    SaveDataTable values_;
    bool open_;
    bool autoFlush_ = false;
    bool dirty_ = false;
    int sets_ = 0;
    int writes_ = 0;
};
