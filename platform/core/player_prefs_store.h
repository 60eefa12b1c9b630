#pragma once
// The preference values of one runtime and their file. A damaged file loads as empty preferences (with
// an error in the log) and is kept untouched until the next save, which first moves it aside.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

class PlayerPrefsStore {
public:
    // An empty path keeps the preferences in memory only.
    explicit PlayerPrefsStore(std::filesystem::path file);

    void setInt(const std::string& key, int value) { put(key, value); }
    void setFloat(const std::string& key, float value) { put(key, value); }
    void setString(const std::string& key, const std::string& value) { put(key, value); }
    int getInt(const std::string& key, int defaultValue) const;
    float getFloat(const std::string& key, float defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    bool hasKey(const std::string& key) const { return values_.contains(key); }
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the file atomically; false (and an error in the log) when it cannot.
    bool save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

    static constexpr const char* kFileName = "PlayerPrefs.json";

private:
    using Value = std::variant<int, float, std::string>;
    void put(const std::string& key, Value value);
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool damaged_ = false;  // the file on disk could not be read; keep it until we replace it
};

}  // namespace platform
