#pragma once
// Player preferences of the running runtime: typed values by key, kept in a file under the data
// directory. Changes are written by Save and when the runtime shuts down.
#include <stdexcept>
#include <string>

namespace platform {

// No runtime is running, so there is no preference store.
class PlayerPrefsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // The stored value, or the default when the key is absent or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the preferences file now; a failure is logged as an error.
    static void Save();
};

}  // namespace platform
