#pragma once
// The text form of a character id that names its packs and resources: "INVALID_ID" for -1, "%03d"
// for every other id ("007", "1234").
#include <cstdint>

// The text stays valid for the life of the program.
const char* characterIdString(int32_t id);
