#pragma once
// Loads a sprite by bundle and asset name; registered in the service locator by whoever can load
// them. The completion gets the sprite's name, or none when the load failed.
#include <functional>
#include <optional>
#include <string>

#include "game/framework/service_locator.h"

class SpriteLoadService : public Service {
public:
    using Completion = std::function<void(const std::optional<std::string>& sprite)>;

    virtual void LoadSprite(const std::string& bundle, const std::string& asset, Completion completion) = 0;
};
