#include "game/battle/battle_native_bridge.h"

#include <algorithm>

namespace {

std::vector<std::string>& boneNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

int BattleNativeBridge::IndexOfBone(std::string_view name) {
    const std::vector<std::string>& names = boneNames();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

void BattleNativeBridge::SetBoneNames(std::vector<std::string> names) { boneNames() = std::move(names); }
