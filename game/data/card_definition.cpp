/*
 * Makes the lower-case type name from the name of the enum value.
 */
#include "game/data/card_definition.h"

#include <cctype>

std::string CardDefinition::GetTypeName() const {
    std::string name = MasterDataConvert::NameOf(CardType);
    // The unsigned char cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
