/*
 * Turns values into JSON and back by choosing a form from the static type at compile time and
 * recursing into members and elements. Write offers each level to the converters before using that
 * form, so a converter for an inner type also applies inside records, lists and maps. Read makes a
 * value and hands it to ReadInto, which passes the path and the depth down for error messages and
 * the nesting limit. The converter list is shared by the whole process behind a mutex, with an
 * atomic count beside it, while the switch that suppresses converters belongs to each thread.
 */
#pragma once
// Backend records to and from JSON, member by member under their serialised names, in declaration
// order (ordered_json). A record lists its members once:
//
//     struct Reward {
//         std::string ItemId;
//         std::optional<std::int64_t> GrantedAt;
//         static constexpr auto kJsonFields = std::make_tuple(JsonField("ItemId", &Reward::ItemId),
//                                                             JsonField("GrantedAt", &Reward::GrantedAt));
//     };
//
// Members may be bool, integers (range-checked, 64-bit included), floating point, text, untyped JSON,
// std::optional, std::vector, std::map with text or integer keys, and nested records. Writing asks the
// installed converters first (a list, by type, in the order added), then takes the default form. Reading: an
// absent or null member becomes null, 0, false, empty or none; a member of the wrong kind raises
// RecordJsonError naming its place; members nest at most kMaxDepth deep.
#include <any>
#include <atomic>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform::backend {

class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T, class M>
struct JsonFieldInfo {
    // Kept as a pointer, not a copy, so the text must outlive the field; a string literal does.
    const char* name;
    M T::*member;
};
template <class T, class M>
constexpr JsonFieldInfo<T, M> JsonField(const char* name, M T::*member) {
    return {name, member};
}

// What a converter writes through: start object, property name, value, end object.
class JsonWriter {
public:
    using Json = nlohmann::ordered_json;

    // The pending property name is parked with the new object, which frees name_ for the
    // properties inside it. WriteEndObject brings it back to place the finished object in its
    // parent: start, name "a", start, name "b", value 1, end, end gives {"a":{"b":1}}.
    void WriteStartObject() { open_.push_back({Json::object(), std::move(name_)}); }
    void WritePropertyName(std::string_view name) { name_ = std::string(name); }
    void WriteValue(Json value) { Place(std::move(value)); }
    void WriteEndObject() {
        if (open_.empty()) throw std::logic_error("JsonWriter: no object is open");
        Open done = std::move(open_.back());
        open_.pop_back();
        name_ = std::move(done.name);
        Place(std::move(done.object));
    }
    const Json& Result() const { return result_; }

private:
    struct Open {
        Json object;
        std::string name;
    };
    // With no object open the value becomes the whole result, replacing an earlier one. Otherwise
    // it goes into the innermost open object under the pending name, which is then cleared so that
    // it serves one value.
    void Place(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else {
            open_.back().object[name_] = std::move(value);
        }
        name_.clear();
    }
    std::vector<Open> open_;
    std::string name_;
    Json result_;
};

// Writes values of the types it converts in a form of its own; the kit never reads through one unless
// CanRead says so.
class JsonConverter {
public:
    static constexpr const char* kReadNotImplemented =
        "This converter only writes; reading is not implemented.";
    using Json = nlohmann::ordered_json;

    virtual ~JsonConverter() = default;
    virtual bool CanConvert(std::type_index type) const = 0;
    virtual bool CanRead() const { return false; }
    virtual std::any ReadJson(const Json&) const { throw std::logic_error(kReadNotImplemented); }
    // The any holds a copy of the value under the exact type that CanConvert accepted, so any_cast
    // to that type fits.
    virtual void WriteJson(JsonWriter& writer, const std::any& value) const = 0;
};

class RecordJson {
public:
    using Json = nlohmann::ordered_json;
    static constexpr int kMaxDepth = 32;

    // The count changes under the same lock as the list. Write reads it without the lock, merely
    // to skip the search when no converter is installed.
    static void AddConverter(std::shared_ptr<const JsonConverter> converter) {
        const std::lock_guard lock(ConverterMutex());
        Converters().push_back(std::move(converter));
        ConverterCount().store(Converters().size());
    }
    static void ClearConverters() {
        const std::lock_guard lock(ConverterMutex());
        Converters().clear();
        ConverterCount().store(0);
    }

    // The default form only, for this value and everything under it.
    template <class T>
    static Json WriteDefault(const T& value) {
        // The earlier setting is put back rather than false, so a call nested in another
        // WriteDefault leaves converters off for the outer one. The destructor does this even when
        // Write throws. A converter can use this to get the plain form of its own type without
        // being asked again endlessly.
        const bool was = SuppressConverters();
        SuppressConverters() = true;
        struct Restore {
            bool was;
            ~Restore() { SuppressConverters() = was; }
        } restore{was};
        return Write(value);
    }

    template <class T>
    static Json Write(const T& value) {
        if (ConverterCount().load(std::memory_order_acquire) != 0 && !SuppressConverters()) {
            // The shared pointer keeps the converter alive if another thread clears the list
            // meanwhile. The mutex is already released here, so WriteJson may call Write again.
            // The lookup uses the static type: std::optional<int> and int are asked about
            // separately, first the optional, then its content.
            if (std::shared_ptr<const JsonConverter> converter = FindConverter(typeid(T))) {
                JsonWriter writer;
                converter->WriteJson(writer, std::any(value));
                // Null if the converter wrote nothing; an object it left open is not part of the
                // result.
                return writer.Result();
            }
        }
        // Records, lists and maps are taken apart here before the plain Json construction further
        // down, which could swallow a whole list or map and so bypass converters for its elements.
        if constexpr (IsRecord<T>) {
            Json json = Json::object();
            std::apply([&](const auto&... f) { ((json[f.name] = Write(value.*(f.member))), ...); },
                       T::kJsonFields);
            return json;
        } else if constexpr (IsOptional<T>::value) {
            // An empty optional is written as a null member, not left out.
            return value ? Write(*value) : Json();
        } else if constexpr (IsVector<T>::value) {
            Json json = Json::array();
            for (const auto& element : value) json.push_back(Write(element));
            return json;
        } else if constexpr (IsMap<T>::value) {
            Json json = Json::object();
            for (const auto& [key, element] : value) {
                if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                    json[key] = Write(element);
                } else {
                    json[std::to_string(key)] = Write(element);
                }
            }
            return json;
        } else if constexpr (std::is_constructible_v<Json, const T&>) {
            return Json(value);
        } else {
            // Raised at run time rather than refused by the compiler, because an installed
            // converter may handle such a type. Reading has no such way out and uses a
            // static_assert.
            throw RecordJsonError(std::string("no JSON converter for the type ") + typeid(T).name());
        }
    }

    template <class T>
    static T Read(const Json& json, const std::string& place = "", int depth = 0) {
        T value{};
        ReadInto(value, json, place, depth);
        return value;
    }

private:
    // The shared objects live in functions, so they are built at first use, and converters can be
    // added during the static initialisation of another source file.
    static std::vector<std::shared_ptr<const JsonConverter>>& Converters() {
        static std::vector<std::shared_ptr<const JsonConverter>> converters;
        return converters;
    }
    static std::mutex& ConverterMutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::atomic<std::size_t>& ConverterCount() {
        static std::atomic<std::size_t> count{0};
        return count;
    }
    static bool& SuppressConverters() {
        thread_local bool suppress = false;
        return suppress;
    }
    // The first match wins, in the order added. CanConvert runs with the mutex held, so it must
    // not add or clear converters or call Write, which may lock the same mutex.
    static std::shared_ptr<const JsonConverter> FindConverter(std::type_index type) {
        const std::lock_guard lock(ConverterMutex());
        for (const auto& converter : Converters())
            if (converter->CanConvert(type)) return converter;
        return nullptr;
    }
    template <class T, class = void>
    struct HasFields : std::false_type {};
    template <class T>
    struct HasFields<T, std::void_t<decltype(T::kJsonFields)>> : std::true_type {};
    template <class T>
    static constexpr bool IsRecord = HasFields<T>::value;
    template <class T>
    struct IsOptional : std::false_type {};
    template <class V>
    struct IsOptional<std::optional<V>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class V>
    struct IsVector<std::vector<V>> : std::true_type {};
    template <class T>
    struct IsMap : std::false_type {};
    // Matches maps with the default comparator and allocator; one with its own comparator is not
    // recognised and fails to compile when read.
    template <class K, class V>
    struct IsMap<std::map<K, V>> : std::true_type {};

    [[noreturn]] static void Fail(const std::string& place, const char* what) {
        throw RecordJsonError((place.empty() ? std::string("/") : place) + ": " + what);
    }

    template <class T>
    static void ReadInto(T& value, const Json& json, const std::string& place, int depth) {
        // Untyped JSON comes first so that null stays a JSON null and any content is taken as it
        // is, without a depth check.
        if constexpr (std::is_same_v<T, Json>) {
            value = json;
        } else if constexpr (IsOptional<T>::value) {
            if (json.is_null()) {
                value.reset();
            } else {
                value.emplace();
                // The depth is passed on unchanged, as an optional adds no nesting in the JSON.
                ReadInto(*value, json, place, depth);
            }
        } else if (json.is_null()) {
            value = T{};
        } else if constexpr (IsRecord<T>) {
            // Checking at records is enough, since a type can only contain itself through one.
            // Lists and maps still add a level: a record holding a list of its own type sits at
            // depths 0, 2, 4 and so on, so 16 such records nest and the one at depth 32 fails.
            // Members of the object that the record does not list are ignored.
            if (depth >= kMaxDepth) Fail(place, "members nested too deeply");
            if (!json.is_object()) Fail(place, "expected an object");
            std::apply(
                [&](const auto&... f) {
                    (ReadMember(value.*(f.member), json, place + "/" + f.name, f.name, depth + 1), ...);
                },
                T::kJsonFields);
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) Fail(place, "expected an array");
            value.clear();
            for (std::size_t i = 0; i < json.size(); ++i) {
                // Each element is read as a finished value and then appended, which also works for
                // std::vector<bool>, whose elements cannot be bound as bool references.
                value.push_back(
                    Read<typename T::value_type>(json[i], place + "/" + std::to_string(i), depth + 1));
            }
        } else if constexpr (IsMap<T>::value) {
            if (!json.is_object()) Fail(place, "expected an object");
            value.clear();
            for (const auto& [key, element] : json.items()) {
                const std::string at = place + "/" + key;
                // Integer keys are compared after parsing, so "7" and "07" meet in one entry and
                // the later one stands.
                value[Key<typename T::key_type>(key, at)] =
                    Read<typename T::mapped_type>(element, at, depth + 1);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            // Must come before the integer branch, because bool counts as an integral type. The
            // numbers 0 and 1 are refused.
            if (!json.is_boolean()) Fail(place, "expected true or false");
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            value = Integer<T>(json, place);
        } else if constexpr (std::is_floating_point_v<T>) {
            // Whole numbers are accepted too: 3 reads as 3.0.
            if (!json.is_number()) Fail(place, "expected a number");
            value = json.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) Fail(place, "expected a text");
            value = json.get<std::string>();
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this member type");
        }
    }

    template <class M>
    static void ReadMember(M& member, const Json& object, const std::string& place, const char* name,
                           int depth) {
        const auto it = object.find(name);
        if (it == object.end()) {
            member = M{};
        } else {
            ReadInto(member, *it, place, depth);
        }
    }

    template <class T>
    static T Integer(const Json& json, const std::string& place) {
        // The parser stores non-negative integers as unsigned and negative ones as signed, so both
        // kinds are checked. For a std::int32_t, 3000000000 exceeds 2147483647 and fails here. A
        // number written as 2.0 is floating point and ends at the last Fail.
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                Fail(place, "integer out of range");
            return static_cast<T>(v);
        }
        if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            // Non-negative values can be signed as well, as with those Key passes in. For a
            // std::uint8_t key, "-1" fails the first test and "300" the second, being above 255.
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) Fail(place, "integer out of range");
                if (static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max())
                    Fail(place, "integer out of range");
            } else {
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                    Fail(place, "integer out of range");
                }
            }
            return static_cast<T>(v);
        }
        Fail(place, "expected an integer");
    }

    template <class K>
    static K Key(const std::string& key, const std::string& place) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else {
            static_assert(std::is_integral_v<K>, "map keys are text or integers");
            std::size_t used = 0;
            long long parsed = 0;
            try {
                // Throws when the text has no leading number or the number does not fit a long
                // long; both become the same error with its place.
                parsed = std::stoll(key, &used, 10);
            } catch (const std::exception&) {
                Fail(place, "expected an integer key");
            }
            // stoll stops at the first character it cannot use: "12a" parses as 12 with used at 2
            // of 3, and is refused here.
            if (used != key.size()) Fail(place, "expected an integer key");
            return Integer<K>(Json(parsed), place);
        }
    }
};

}  // namespace platform::backend
