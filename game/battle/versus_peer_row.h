#pragma once
// One found device in the versus lobby's list: its advertised data as a label, its path index and
// the object the row reports to.
#include <cstdint>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

class VersusPeerRow : public platform::Behaviour {
public:
    platform::Ref<platform::Text> Label;
    int32_t Index = -1;
    platform::Ref<platform::GameObject> Owner;

    // Its fields, so that copies of a row prefab keep them.
    static void RegisterType(platform::TypeRegistry& registry);

    // The other device's data, shown as text only and cut to the row's length.
    void SetPeerText(std::string_view data);
};
