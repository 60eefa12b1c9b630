#pragma once
// The screens' behaviour-tree tasks: their log texts.
namespace TaskNames {

inline constexpr const char* kNotABlackboard =
    "SaveBlackboardTask: the blackboard is not one that saves; skipped";
inline constexpr const char* kNoKeyValueService = "SaveBlackboardTask: no key-value service is registered";

}  // namespace TaskNames
