#pragma once

// The save-data store as the settings see it: string values by key, kept in the save file. The file-
// backed store (FileSaveDataStore) registers itself as the instance when it opens; MemorySaveDataStore
// stands in for tests. Keys and values are UTF-8 text.
//
// The save file scrambles its texts and carries a digest only to notice outside changes and damage: it
// is obfuscation, not protection, so nothing secret belongs in it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/md5.h"

// The store is not open (or none is registered).
class SaveDataStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SaveDataTable = std::map<std::string, std::string>;

class SaveDataStore {
public:
    static constexpr const char* kNotOpenMessage = "SaveDataStore: the save data store is not open";

    virtual ~SaveDataStore() = default;

    // The registered, open store; SaveDataStoreError otherwise.
    static SaveDataStore& Instance();
    // Main thread. None unregisters.
    static void SetInstance(SaveDataStore* store);
    // The registered store, open or not; null when none is.
    static SaveDataStore* Registered();

    // The file-backed store on the save file in `folder`: the first call loads the file, registers the
    // store as the instance and starts its periodic flush; later calls answer the same store unchanged.
    static SaveDataStore& Open(const std::filesystem::path& folder);
    // Deletes the save file in `folder`; a missing file is no error.
    static void DeleteFile(const std::filesystem::path& folder);

    virtual bool IsOpen() const = 0;
    // The stored text, or none when the key is absent.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // Adds or replaces (an equal text changes nothing); none removes the key. A change marks the store
    // dirty; with automatic saving on the store then flushes.
    virtual void Set(const std::string& key, const std::optional<std::string>& text) = 0;
    // Writes the save file when dirty.
    virtual void Flush() = 0;
    // A copy of every pair, taken under the store's lock.
    virtual SaveDataTable GetAll() const = 0;
    // The table becomes the store's content; the store is marked dirty and flushed.
    virtual void ReplaceAll(const SaveDataTable& table) = 0;
    // Flushes, then switches saving after every change on or off.
    virtual void SetAutoSave(bool on) = 0;
    void EnableAutoSave() { SetAutoSave(true); }

    void SetAndSave(const std::string& key, const std::optional<std::string>& text) {
        Set(key, text);
        Flush();
    }
    void Remove(const std::string& key) { Set(key, std::nullopt); }

    // Code unit i of the text (as UTF-16) XOR entry i mod 16 of a fixed table; its own inverse. The table's
    // values are below 0x400, so a surrogate stays a surrogate of the same kind and the result is always
    // UTF-8 again. std::invalid_argument for text that is not UTF-8.
    static std::string Scramble(std::string_view text);
    // The MD5 digest of the text's UTF-8 bytes.
    static platform::Md5::Digest ComputeDigest(std::string_view text);
    static bool DigestEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
    static std::string ToHex(std::span<const std::uint8_t> digest);

protected:
    // Adds, replaces or (none) removes the pair; false when the table stays as it was (an equal text, or
    // removing an absent key).
    static bool ApplyChange(SaveDataTable& table, const std::string& key,
                            const std::optional<std::string>& text);
};
