/*
 * Looks the settings up once and keeps a bare pointer beside a weak life token.
 */
#include "game/services/game_center_settings.h"

#include <utility>

namespace {

struct Cached {
    GameCenterSettings* settings = nullptr;
    std::weak_ptr<const void> life;
};

Cached& cache() {
    static Cached cached;
    return cached;
}

}  // namespace

GameCenterSettings& GameCenterSettings::get_Instance() {
    Cached& cached = cache();
    // The pointer stays non-null after the settings die, so only the expired token reveals that a
    // new lookup is needed.
    if (!cached.settings || cached.life.expired()) {
        GameCenterSettings& found = ServiceLocator::Get<GameCenterSettings>();
        cached.settings = &found;
        cached.life = found.lifeToken();
    }
    return *cached.settings;
}

// Replaces the sign-in value made by the constructor, under the same key.
void GameCenterSettings::Init(std::string secondDefault) {
    autoSignIn_ = std::make_unique<PrefsValue<bool>>(kAutoSignInKey, true);
    player_ = std::make_unique<PrefsValue<std::string>>(kPlayerKey, std::move(secondDefault));
}
