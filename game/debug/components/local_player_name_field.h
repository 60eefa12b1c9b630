#pragma once
// The local player's name and id when no backend identity is used: a random name (editable in the
// input field) and a random id, kept in the player preferences under the keys the profile's identity
// getters read.
#include <string>

#include "game/data/profile_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class InputField;
class TypeRegistry;
}  // namespace platform

class LocalPlayerNameField : public platform::Behaviour {
public:
    static constexpr const char* NameKey = ProfileState::kPresetNameKey;
    static constexpr const char* IdKey = ProfileState::kPresetIdKey;
    static constexpr const char* kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    static constexpr int kNameLength = 5;
    static constexpr int kIdLength = 10;
    static constexpr const char* kSaveNameMethod = "SaveName";

    platform::Ref<platform::InputField> Field;

    // Stores whatever the field holds, the empty text included.
    void SaveName();
    // `count` characters of the alphabet; empty for 0 or less.
    static std::string RandomText(int count);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
};
