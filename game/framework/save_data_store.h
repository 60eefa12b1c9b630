#pragma once

// The save-data store as the settings see it: string values by key, kept in the save file. The file-
// backed store registers itself as the instance when it opens; MemorySaveDataStore stands in for tests.

#include <optional>
#include <stdexcept>
#include <string>

// The store is not open (or none is registered).
class SaveDataStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveDataStore {
public:
    virtual ~SaveDataStore() = default;

    // The registered, open store; SaveDataStoreError otherwise.
    static SaveDataStore& Instance();
    // Main thread. None unregisters.
    static void SetInstance(SaveDataStore* store);

    virtual bool IsOpen() const = 0;
    // The stored text, or none when the key is absent.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // Adds or replaces (an equal text changes nothing); none removes the key. A change marks the store
    // dirty; with automatic flushing on the store then flushes.
    virtual void Set(const std::string& key, const std::optional<std::string>& text) = 0;
    // Writes the save file when dirty.
    virtual void Flush() = 0;

    void SetAndSave(const std::string& key, const std::optional<std::string>& text) {
        Set(key, text);
        Flush();
    }
    void Remove(const std::string& key) { Set(key, std::nullopt); }
};
