/*
 * Forwards static calls to the preference store of the current runtime and keeps no values itself.
 * The store is looked up anew on each call, so the functions follow a change of runtime, and
 * calling one while none is running throws PlayerPrefsException.
 */
#include "platform/core/player_prefs.h"

#include "platform/core/runtime.h"

namespace platform {
namespace {

// The reference belongs to the runtime; do not keep it beyond the call.
PlayerPrefsStore& Store() {
    Runtime* runtime = Runtime::current();
    if (!runtime) throw PlayerPrefsException("PlayerPrefs: no runtime is running");
    return runtime->prefs();
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().setInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().setFloat(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().setString(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().getInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().getFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().getString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().hasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().deleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().deleteAll();
}
void PlayerPrefs::Save() {
    // The store's success flag is dropped here, so callers cannot tell a failed save from a good
    // one except by the log.
    Store().save();
}

}  // namespace platform
