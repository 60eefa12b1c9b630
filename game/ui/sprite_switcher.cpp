#include "game/ui/sprite_switcher.h"

#include "game/framework/debug_log.h"

void SpriteSwitcher::SetIndex(int n) {
    if (n < 0) {
        // Outside what the data may ask: reported, and nothing changes.
        DebugLog::LogError(kNegativeIndex, n);
        return;
    }
    index_ = n;
    if (!Target || n >= static_cast<int>(Sprites.size())) return;
    const std::string& sprite = Sprites[static_cast<std::size_t>(n)];
    Target->setEnabled(!sprite.empty());
    if (!sprite.empty()) Target->setSprite(sprite);
}
