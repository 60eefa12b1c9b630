#pragma once
// The worst-case work of a Lua pattern match on one subject, bounded from above before the match
// runs: the match runs inside one C function, out of reach of the instruction budget, so a script
// may only start one whose bound fits kPatternWorkBudget.
#include <cstddef>
#include <string_view>

namespace MotionLua {

// Match attempts a call may cost at most. Lua's matcher takes about 5-20 ns per attempt on this
// machine (a single-character test and a call), so the budget stays within a few milliseconds; the
// bound below is a product of run lengths, far above what ordinary patterns actually do.
inline constexpr double kPatternWorkBudget = 1'000'000.0;

// An upper bound of the match attempts of string.find, match, gmatch or gsub of pattern over the
// whole subject (every start position the call can try). Each repetition item (*, +, -, ?) can
// expand at most as far as the longest run of subject bytes its class matches, so the attempts of
// one start are at most the product of those runs plus one; an anchored pattern has one start.
// anchorAllowed: the call treats a leading '^' as an anchor (gmatch of Lua 5.3 does not).
double patternWorkBound(std::string_view subject, std::string_view pattern, bool anchorAllowed);

}  // namespace MotionLua
