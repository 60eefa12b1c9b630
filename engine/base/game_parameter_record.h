#pragma once
// The tunable battle rules, with their built-in defaults. Set from the game-parameter JSON: each
// field by the key of its own name.
#include <cstddef>
#include <cstdint>
#include <vector>

struct GameParameterRecord {
    int32_t card_point_per_attack = 10;
    int32_t card_point_per_damage = 5;
    int32_t card_point_per_time = 3;
    float card_point_time = 1.0f;  // seconds between two time points
    float player_distance_limit = 9.0f;
    float player_start_position = 1.0f;
    float wall_distance = 17.0f;
    float armor_damage_rate = 0.25f;
    int32_t hitstop_frame_armor = 30;
    float hitstop_speed_armor = 0.0f;
    int32_t air_combo_limit = 10;
    std::vector<int32_t> damage_adjust_aircombo{0, -5, -10, -15, -20, -25, -30, -35, -40, -45};
    std::vector<float> damage_adjust_card_1 = std::vector<float>(30, 1.0f);
    std::vector<float> damage_adjust_card_2 = std::vector<float>(50, 1.1f);
    std::vector<float> damage_adjust_card_3 = std::vector<float>(70, 1.2f);
    std::vector<float> damage_adjust_card_4 = std::vector<float>(90, 1.45f);
    std::vector<int32_t> big_chara{213, 216};

    // Parses length bytes of JSON text over the current values: only the keys present with a value
    // of the field's kind change anything. False, with nothing changed, when the text does not
    // parse or its root is not an object.
    bool parse(const char* text, size_t length);

    bool operator==(const GameParameterRecord&) const = default;
};
