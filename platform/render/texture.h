#pragma once
// What a material or a property block can refer to as a texture: a CPU image of some size.
namespace platform {

class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace platform
