#pragma once
// A sprite: a named rectangle of a texture that UI images and renderers show. Loadable from the
// resources (".sprite" files: JSON {"rect": [x, y, w, h], "pivot": [x, y]}, both optional) and from
// bundles (kind "sprite", and kind "sheet": a sheet asset whose sub-assets are its sprites).
#include <string>
#include <utility>

#include "platform/core/object.h"

namespace platform {

struct SpriteRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Sprite final : public Object {
public:
    explicit Sprite(std::string name, SpriteRect rect = {}) : name_(std::move(name)), rect_(rect) {}
    const std::string& name() const { return name_; }
    const SpriteRect& rect() const { return rect_; }

    // Registers the sprite kinds with the resources and with bundles; repeated calls do nothing.
    static void RegisterAssetKinds();

private:
    std::string name_;
    SpriteRect rect_;
};

// The asset a sheet entry of a bundle loads as: the sheet itself, its sprites the sub-assets.
class SpriteSheet final : public Object {
public:
    explicit SpriteSheet(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace platform
