/*
 * Replaces the bridge's entry-point table with slots that all lead to the one live fake. Each slot
 * is a FakeEntry instantiation that passes the real function's address to handle(), which uses it
 * as the key for both the logged name and the answer. One macro list fills the table and the name
 * map, so the two agree.
 */
#include "fake_battle_core.h"

#include <algorithm>
#include <cassert>

namespace {

FakeBattleCore* active = nullptr;

template <auto Real, class Fn = decltype(Real)>
struct FakeEntry;

// Real is a template argument, so each entry point gets its own captureless function that fits a
// raw pointer slot.
template <auto Real, class R, class... A>
struct FakeEntry<Real, R (*)(A...)> {
    static R call(A... args) { return active->handle<R, A...>(reinterpret_cast<void*>(Real), args...); }
};

}  // namespace

FakeBattleCore::FakeBattleCore() {
    assert(!active && "one fake engine at a time");
#define FAKE_BATTLE_CORE_FILL(Name)                      \
    table_.Name = &FakeEntry<&::BattleCore##Name>::call; \
    names_[reinterpret_cast<void*>(&::BattleCore##Name)] = #Name;
    BATTLE_CORE_ENTRY_POINTS(FAKE_BATTLE_CORE_FILL)
#undef FAKE_BATTLE_CORE_FILL
    active = this;
    // active is set first, because a call through the table dereferences it unchecked.
    BattleCoreNative::Install(table_);
}

FakeBattleCore::~FakeBattleCore() {
    BattleCoreNative::Restore();
    active = nullptr;
}

FakeBattleCore* FakeBattleCore::current() {
    return active;
}

std::vector<std::string> FakeBattleCore::names() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const Call& call : calls_) out.push_back(call.name);
    return out;
}

std::vector<FakeBattleCore::Call> FakeBattleCore::callsOf(std::string_view name) const {
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const Call& call) { return call.name == name; });
    return out;
}

int FakeBattleCore::count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}
