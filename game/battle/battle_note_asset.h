#pragma once
// A data asset of two texts kept beside the battle scene (a title and a body); nothing in the game
// reads it yet.
#include <string>

#include "platform/core/scriptable_object.h"

class BattleNoteAsset : public platform::ScriptableObject {
public:
    std::string Title;
    std::string Body;
};
