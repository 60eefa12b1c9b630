#pragma once
// A development component: once given a fighter's proxy, releasing A or S switches that CPU
// opponent's AI to one of two action sets. It survives scene loads; the last one woken is current.
#include <cstdint>
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class BattlePlayerProxy;

namespace platform {
class TypeRegistry;
}

class DebugCpuAiKeys : public platform::Behaviour {
public:
    static constexpr std::int32_t kManagementGroup = 9999;
    static constexpr std::int32_t kFirstActionSet = 10001;
    static constexpr std::int32_t kSecondActionSet = 10002;

    std::shared_ptr<BattlePlayerProxy> playerProxy;

    static void RegisterType(platform::TypeRegistry& registry);
    static platform::Ref<DebugCpuAiKeys> get_Current() { return current_; }

protected:
    void Awake() override;
    void Update() override;

private:
    static platform::Ref<DebugCpuAiKeys> current_;
};
