#include "game/ui/sprite_switcher.h"

void SpriteSwitcher::SetIndex(int n) {
    index_ = n;
    if (!Target || n < 0 || n >= static_cast<int>(Sprites.size())) return;
    const std::string& sprite = Sprites[static_cast<std::size_t>(n)];
    Target->setEnabled(!sprite.empty());
    if (!sprite.empty()) Target->setSprite(sprite);
}
