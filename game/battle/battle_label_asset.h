#pragma once
// A data asset of two texts (a key and its shown text); nothing in the game reads it yet.
#include <string>

#include "platform/core/scriptable_object.h"

class BattleLabelAsset : public platform::ScriptableObject {
public:
    std::string Key;
    std::string Text;
};
