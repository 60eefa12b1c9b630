#include "platform/kits/achievements_kit.h"

#include <atomic>

namespace platform::kits {

namespace {
// Completions may run on other threads and look the kit up.
std::atomic<AchievementsKit*> current{nullptr};
}  // namespace

AchievementsKit* AchievementsKit::Current() {
    return current.load();
}

void AchievementsKit::SetCurrent(AchievementsKit* kit) {
    current.store(kit);
}

}  // namespace platform::kits
