#pragma once

// The work of a start-up task: a function that returns a coroutine. Two functions are the same task
// when they are the same method of the same object (or the same plain function); the declaring type's
// and the function's names are kept for messages.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "game/framework/delegate.h"
#include "platform/core/coroutine.h"
#include "platform/core/type_name.h"

class StartupTaskFunc {
public:
    template <class Target>
    StartupTaskFunc(Target* target, platform::Routine (Target::*method)(), std::string functionName)
        : call_([target, method] { return (target->*method)(); }),
          key_(delegate_detail::MakeKey(&delegate_detail::kTag<StartupTaskFunc, Target>, target, method)),
          declaringType_(platform::TypeName<Target>()),
          functionName_(std::move(functionName)) {}

    StartupTaskFunc(platform::Routine (*function)(), std::string declaringType, std::string functionName)
        : call_(function),
          key_(delegate_detail::MakeKey(&delegate_detail::kTag<StartupTaskFunc>, nullptr, function)),
          declaringType_(std::move(declaringType)),
          functionName_(std::move(functionName)) {}

    platform::Routine operator()() const { return call_(); }

    const std::string& declaringType() const { return declaringType_; }
    const std::string& functionName() const { return functionName_; }

    bool operator==(const StartupTaskFunc& other) const { return key_ == other.key_; }

    struct Hash {
        std::size_t operator()(const StartupTaskFunc& func) const {
            const std::string_view bits(reinterpret_cast<const char*>(func.key_.bits.data()),
                                        func.key_.bits.size());
            const std::size_t h = std::hash<std::string_view>()(bits);
            return h ^ (std::hash<const void*>()(func.key_.kind) << 1) ^
                   (std::hash<const void*>()(func.key_.target) << 2);
        }
    };

private:
    std::function<platform::Routine()> call_;
    delegate_detail::Key key_;
    std::string declaringType_;
    std::string functionName_;
};
