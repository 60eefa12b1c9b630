#pragma once
// The fixed texts of the framework's small services: counter keys and messages, and the text joins.

namespace service_texts {

// CounterSet: the preference key of counter i is kCounterKeyPrefix + i.
inline constexpr const char* kCounterKeyPrefix = "CounterSet.Value";
inline constexpr const char* kCounterNegativeAmount = "CounterSet: the amount is negative";
inline constexpr const char* kCounterBadIndex = "CounterSet: there is no counter ";
// TextJoin.
inline constexpr const char* kTextJoinPrefix = "Fighting";
inline constexpr const char* kTextJoinFormat = "{0}.{1}";
inline constexpr const char* kTextJoinSeparator = " - ";

}  // namespace service_texts
