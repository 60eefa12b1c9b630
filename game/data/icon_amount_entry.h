#pragma once
// A plain reward entry: a name, an icon and an amount, with an optional decoration that the reward cell
// instantiates under itself and hands DecorationValue to.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/resource_cache.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class IconAmountEntry {
public:
    IconAmountEntry(std::string name, std::string_view iconName, std::int32_t amount)
        : IconAmountEntry(std::move(name), ResourceCache::GetIconSprite(iconName), amount) {}
    IconAmountEntry(std::string name, platform::Ref<platform::Sprite> icon, std::int32_t amount)
        : name_(std::move(name)), icon_(std::move(icon)), amount_(amount) {}

    const platform::Ref<platform::Component>& get_Decoration() const { return decoration_; }
    void set_Decoration(platform::Ref<platform::Component> decoration) {
        decoration_ = std::move(decoration);
    }
    const std::string& get_Name() const { return name_; }
    const platform::Ref<platform::Sprite>& get_Icon() const { return icon_; }
    std::int32_t get_Amount() const { return amount_; }

    std::shared_ptr<const void> DecorationValue;

private:
    platform::Ref<platform::Component> decoration_;
    std::string name_;
    platform::Ref<platform::Sprite> icon_;
    std::int32_t amount_ = 0;
};
