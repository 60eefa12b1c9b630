#pragma once
// The host side of the engine's bone list: the index of a bone by its name.
#include <string>
#include <string_view>
#include <vector>

class BattleNativeBridge {
public:
    // Exact comparison; 0 when the name is not in the list.
    static int IndexOfBone(std::string_view name);
    static void SetBoneNames(std::vector<std::string> names);
};
