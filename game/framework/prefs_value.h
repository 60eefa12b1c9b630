#pragma once

// A persisted setting: a key, a default and a current value kept as text in the save-data store or in
// the player preferences. It is an ObservableValue, so screens bind to it; every set writes the store
// and tells the value listeners (not the holder listeners). The value is read once, at construction.
//
// Numbers are stored as culture-invariant text in both directions ("0.5", never "0,5"), so a value
// written under one device language reads back the same under any other. A string setting has no
// "none": an absent text reads as the default and an empty default is the empty text.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/framework/main_thread_queue.h"
#include "game/framework/observable_value.h"
#include "game/framework/save_data_store.h"
#include "platform/core/debug.h"
#include "platform/core/invariant_number.h"
#include "platform/core/player_prefs.h"

enum class PrefsStorage : std::int32_t {
    SaveDataStore = 0,
    // Any value other than SaveDataStore means the player preferences.
    PlayerPrefs = 1,
};

// Only used with the save-data store.
enum class PrefsWriteTiming : std::int32_t {
    Immediate = 0,  // every set writes the save file at once
    OnFlush = 1,    // every set changes the store in memory; the store writes its file later
};

// A setting value as stored text. FromText raises std::invalid_argument on text that is not a T.
template <class T>
struct PrefsText;

template <>
struct PrefsText<bool> {
    static std::string ToText(bool value) { return platform::invariant::ToString(value); }
    static bool FromText(std::string_view text) {
        if (auto value = platform::invariant::ParseBool(text)) return *value;
        throw std::invalid_argument("'" + std::string(text) + "' is not a boolean");
    }
};

template <>
struct PrefsText<std::int32_t> {
    static std::string ToText(std::int32_t value) { return platform::invariant::ToString(value); }
    static std::int32_t FromText(std::string_view text) {
        if (auto value = platform::invariant::ParseInt32(text)) return *value;
        throw std::invalid_argument("'" + std::string(text) + "' is not a 32-bit integer");
    }
};

template <>
struct PrefsText<float> {
    static std::string ToText(float value) { return platform::invariant::ToString(value); }
    static float FromText(std::string_view text) {
        if (auto value = platform::invariant::ParseFloat(text)) return *value;
        throw std::invalid_argument("'" + std::string(text) + "' is not a number");
    }
};

template <>
struct PrefsText<double> {
    static std::string ToText(double value) { return platform::invariant::ToString(value); }
    static double FromText(std::string_view text) {
        if (auto value = platform::invariant::ParseDouble(text)) return *value;
        throw std::invalid_argument("'" + std::string(text) + "' is not a number");
    }
};

template <>
struct PrefsText<std::string> {
    static std::string ToText(const std::string& value) { return value; }
    static std::string FromText(std::string_view text) { return std::string(text); }
};

// Construction with the save-data store off the main thread.
class PrefsValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class PrefsValue : public ObservableValue<T> {
public:
    PrefsValue(PrefsStorage storage, PrefsWriteTiming timing, std::string key, T defaultValue)
        : storage_(storage), timing_(timing), key_(std::move(key)), default_(std::move(defaultValue)) {
        if (usesSaveData() && !MainThreadQueue::IsMainThread()) {
            platform::Debug::LogError("PrefsValue: save-data setting created off the main thread: " + key_);
            throw PrefsValueError("PrefsValue: a save-data setting must be created on the main thread");
        }
        Load();
    }
    PrefsValue(PrefsWriteTiming timing, std::string key, T defaultValue)
        : PrefsValue(PrefsStorage::SaveDataStore, timing, std::move(key), std::move(defaultValue)) {}
    PrefsValue(PrefsStorage storage, std::string key, T defaultValue)
        : PrefsValue(storage, PrefsWriteTiming::OnFlush, std::move(key), std::move(defaultValue)) {}
    // In the player preferences: usable before the save-data store opens, and kept across runs.
    PrefsValue(std::string key, T defaultValue)
        : PrefsValue(PrefsStorage::PlayerPrefs, std::move(key), std::move(defaultValue)) {}

    T get_Value() const override { return current_; }

    // Writes the store and tells the value listeners, also when the value is unchanged.
    void set_Value(T value) override {
        Save(value);
        this->NotifyValueListeners(value);
    }

    // Removes the key; the value falls back to the default without a write or a notice.
    void Delete() {
        if (usesSaveData()) {
            SaveDataStore::Instance().Remove(key_);
        } else {
            platform::PlayerPrefs::DeleteKey(key_);
        }
        current_ = default_;
    }

    void Reset() { set_Value(default_); }

    // Changing storage or key later neither reloads nor moves the stored text.
    PrefsStorage get_Storage() const { return storage_; }
    void set_Storage(PrefsStorage storage) { storage_ = storage; }
    const std::string& get_Key() const { return key_; }
    void set_Key(std::string key) { key_ = std::move(key); }
    PrefsWriteTiming get_Timing() const { return timing_; }

private:
    bool usesSaveData() const { return storage_ == PrefsStorage::SaveDataStore; }

    void Load() {
        const bool present = usesSaveData() ? SaveDataStore::Instance().Get(key_).has_value()
                                            : platform::PlayerPrefs::HasKey(key_);
        if (present) {
            current_ = Parse();
        } else {
            PrefsValue::set_Value(default_);
        }
    }

    T Parse() const {
        const std::optional<std::string> text = GetString();
        if (!text || text->empty()) return default_;
        try {
            return PrefsText<T>::FromText(*text);
        } catch (const std::exception& e) {
            // The stored text stays as it is until the value is set again.
            platform::Debug::LogError(std::string("PrefsValue: cannot read the stored value: ") + e.what());
            return default_;
        }
    }

    std::optional<std::string> GetString() const {
        if (usesSaveData()) return SaveDataStore::Instance().Get(key_);
        return platform::PlayerPrefs::GetString(key_, "");
    }

    void Save(const T& value) {
        current_ = value;
        const std::string text = PrefsText<T>::ToText(value);
        if (!usesSaveData()) {
            platform::PlayerPrefs::SetString(key_, text);
        } else if (timing_ != PrefsWriteTiming::Immediate) {
            SaveDataStore::Instance().Set(key_, text);
        } else {
            SaveDataStore::Instance().SetAndSave(key_, text);
        }
    }

    PrefsStorage storage_;
    PrefsWriteTiming timing_;
    std::string key_;
    T default_;
    T current_{};
};
