#pragma once
// A card the player owns, as deck lists and card views hold it.
#include <string>

#include "platform/core/scriptable_object.h"

class OwnedCard : public platform::ScriptableObject {
public:
    std::string CardId;
};
