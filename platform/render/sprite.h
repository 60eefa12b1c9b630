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

struct SpritePivot {
    float x = 0, y = 0;  // pixels from the rect's lower left corner
};

class Sprite final : public Object {
public:
    explicit Sprite(std::string name, SpriteRect rect = {}, SpritePivot pivot = {})
        : name_(std::move(name)), rect_(rect), textureRect_(rect), pivot_(pivot) {}
    const std::string& name() const { return name_; }
    // The sprite's rectangle on its texture.
    const SpriteRect& rect() const { return rect_; }
    // The part of the texture actually drawn (the rect unless packing trimmed it).
    const SpriteRect& textureRect() const { return textureRect_; }
    void setTextureRect(SpriteRect rect) { textureRect_ = rect; }
    const SpritePivot& pivot() const { return pivot_; }
    void setPivot(SpritePivot pivot) { pivot_ = pivot; }

    // Registers the sprite kinds with the resources and with bundles; repeated calls do nothing.
    static void RegisterAssetKinds();

private:
    std::string name_;
    SpriteRect rect_;
    SpriteRect textureRect_;
    SpritePivot pivot_;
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
