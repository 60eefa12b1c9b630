/*
 * Fills in a random name and id at start, each only where its preference is missing or empty, so
 * values from an earlier run are kept. SaveName later overwrites the name with what the field
 * holds and leaves the id alone.
 */
#include "game/debug/components/local_player_name_field.h"

#include <chrono>
#include <cstring>
#include <random>

#include "platform/core/player_prefs.h"
#include "platform/core/type_registry.h"
#include "platform/ui/input_field.h"

namespace {

// An empty stored text counts as missing: after SaveName has stored an empty field, the next Start
// draws a new name.
bool HasText(const char* key) {
    return platform::PlayerPrefs::HasKey(key) && !platform::PlayerPrefs::GetString(key).empty();
}

}  // namespace

void LocalPlayerNameField::Start() {
    if (HasText(NameKey)) {
        if (Field) Field->setText(platform::PlayerPrefs::GetString(NameKey));
    } else {
        const std::string name = RandomText(kNameLength);
        if (Field) Field->setText(name);
        // The field may adjust the text (its limits): the stored name is the shown one.
        platform::PlayerPrefs::SetString(NameKey, Field ? Field->text() : name);
        platform::PlayerPrefs::Save();
    }
    // Checked apart from the name, so a stored name without an id still gets one.
    if (!HasText(IdKey)) {
        platform::PlayerPrefs::SetString(IdKey, RandomText(kIdLength));
        platform::PlayerPrefs::Save();
    }
}

void LocalPlayerNameField::SaveName() {
    platform::PlayerPrefs::SetString(NameKey, Field ? Field->text() : std::string());
    platform::PlayerPrefs::Save();
}

std::string LocalPlayerNameField::RandomText(int count) {
    if (count <= 0) return {};
    std::string text;
    text.reserve(static_cast<std::size_t>(count));
    // A new generator per call, seeded from the clock: two calls in one tick may agree.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::size_t length = std::strlen(kAlphabet);
    // Both ends of the range can be drawn, so it stops at length - 1; one more would let the
    // terminating zero into the text.
    std::uniform_int_distribution<std::size_t> pick(0, length - 1);
    for (int i = 0; i < count; ++i) text.push_back(kAlphabet[pick(generator)]);
    return text;
}

void LocalPlayerNameField::RegisterType(platform::TypeRegistry& registry) {
    registry.add<LocalPlayerNameField>("LocalPlayerNameField")
        .base<platform::Behaviour>()
        .field("Field", &LocalPlayerNameField::Field)
        .method(kSaveNameMethod, &LocalPlayerNameField::SaveName);
}
