#include "base/game_parameter_record.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "base/json_text.h"

namespace {

// The debug trace of a parse failure, with the parser's error text. Debug traces print nothing in
// this build; the text is kept as it is issued.
constexpr const char* kParseFailureTrace = "GameParameterの解析に失敗しました : %s";
void debugTrace(const char* format, const std::string& detail) {
    (void)format;
    (void)detail;
}

// Toward zero, saturating at the ends of the range (a cast out of range would be undefined).
int32_t toInt32(double value) {
    constexpr double kLowest = std::numeric_limits<int32_t>::lowest();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    if (!(value > kLowest)) return std::numeric_limits<int32_t>::lowest();
    if (!(value < kHighest)) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(value));
}

void store(double number, int32_t& field) {
    field = toInt32(number);
}
void store(double number, float& field) {
    field = static_cast<float>(number);
}

template <class T>
void readScalar(const picojson::object& root, const char* key, T& field) {
    const auto found = root.find(key);
    if (found != root.end() && found->second.is<double>()) store(found->second.get<double>(), field);
}

// The array is replaced by the leading numbers of the value; the first non-number ends it.
template <class T>
void readArray(const picojson::object& root, const char* key, std::vector<T>& field) {
    const auto found = root.find(key);
    if (found == root.end() || !found->second.is<picojson::array>()) return;
    field.clear();
    for (const picojson::value& element : found->second.get<picojson::array>()) {
        if (!element.is<double>()) break;
        store(element.get<double>(), field.emplace_back());
    }
}

}  // namespace

bool GameParameterRecord::parse(const char* text, size_t length) {
    picojson::value document;
    std::string reason = BattleCore::parseJson(text, length, document);
    if (reason.empty() && !document.is<picojson::object>()) reason = "the root is not an object";
    if (!reason.empty()) {
        debugTrace(kParseFailureTrace, reason);
        return false;
    }

    const picojson::object& root = document.get<picojson::object>();
    readScalar(root, "card_point_per_attack", card_point_per_attack);
    readScalar(root, "card_point_per_damage", card_point_per_damage);
    readScalar(root, "card_point_per_time", card_point_per_time);
    readScalar(root, "card_point_time", card_point_time);
    readScalar(root, "player_distance_limit", player_distance_limit);
    readScalar(root, "player_start_position", player_start_position);
    readScalar(root, "wall_distance", wall_distance);
    readScalar(root, "armor_damage_rate", armor_damage_rate);
    readScalar(root, "hitstop_frame_armor", hitstop_frame_armor);
    readScalar(root, "hitstop_speed_armor", hitstop_speed_armor);
    readScalar(root, "air_combo_limit", air_combo_limit);
    readArray(root, "damage_adjust_aircombo", damage_adjust_aircombo);
    readArray(root, "damage_adjust_card_1", damage_adjust_card_1);
    readArray(root, "damage_adjust_card_2", damage_adjust_card_2);
    readArray(root, "damage_adjust_card_3", damage_adjust_card_3);
    readArray(root, "damage_adjust_card_4", damage_adjust_card_4);
    readArray(root, "big_chara", big_chara);
    return true;
}
