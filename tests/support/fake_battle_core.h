#pragma once
// A recording stand-in for the engine library: installed into the bridge's entry-point table for
// its lifetime, it logs every call (the entry point's name without the BattleCore prefix and its
// arguments) and answers what a test told it to, or a zero value. Out arguments are left as the
// caller passed them unless an answer writes them. One fake at a time.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/bridge/battle_core_native.h"

class FakeBattleCore {
public:
    struct Call {
        std::string name;
        std::vector<std::any> args;

        template <class T>
        T arg(size_t index) const {
            return std::any_cast<T>(args.at(index));
        }
    };

    FakeBattleCore();
    ~FakeBattleCore();
    FakeBattleCore(const FakeBattleCore&) = delete;
    FakeBattleCore& operator=(const FakeBattleCore&) = delete;

    static FakeBattleCore* current();

    // Answers the entry point (named by the real function) with a callable of its signature.
    template <class R, class... A, class F>
    void on(R (*real)(A...), F answer) {
        answers_[reinterpret_cast<void*>(real)] = std::function<R(A...)>(std::move(answer));
    }

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> names() const;
    // The calls of one entry point, in order.
    std::vector<Call> callsOf(std::string_view name) const;
    int count(std::string_view name) const;
    void clear() { calls_.clear(); }

    // Used by the installed entry points.
    template <class R, class... A>
    R handle(void* real, A... args) {
        calls_.push_back(Call{names_.at(real), {std::any(args)...}});
        const auto it = answers_.find(real);
        if (it == answers_.end()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return std::any_cast<std::function<R(A...)>&>(it->second)(args...);
    }

private:
    BattleCoreEntryPoints table_;
    std::map<void*, std::string> names_;
    std::map<void*, std::any> answers_;
    std::vector<Call> calls_;
};
