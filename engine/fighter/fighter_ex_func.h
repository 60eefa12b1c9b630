#pragma once
// The fighter's extension functions: the handlers the motion scripts reach through `ExFunc`, looked
// up by their 16-bit id, and the key-notation readers of the input queries.
#include <cstdint>

#include "fighter/motion/character_mot_head.h"

class PlayerCharacter;

namespace FighterExFunc {

// A handler: the fighter and the call's arguments after the id.
using Handler = void (*)(PlayerCharacter& fighter, CharacterMotHead::ExFuncInfo& info);

// The handler of an id; null for an id no handler answers.
Handler findHandler(uint32_t id);
// Number of ids the table answers.
int handlerCount();

// Whether the key word matches a notation: a keypad direction digit anywhere in the text, or one
// of the two-letter direction tokens. False for null or empty text.
bool matchKeyNotation(uint32_t keyWord, const char* text);
// The key bits named by the two-letter button tokens of the text; 0 for null or empty text.
uint32_t parseButtonMask(const char* text);
// The angle in turns brought into [-0.5, 0.5).
float wrapTurn(float turns);

}  // namespace FighterExFunc
