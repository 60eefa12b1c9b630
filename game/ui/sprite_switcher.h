#pragma once
// Shows one sprite of its list on its image, by index.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class SpriteSwitcher : public platform::Behaviour {
public:
    static constexpr const char* kNegativeIndex = "SpriteSwitcher: negative sprite index {0}";

    std::vector<std::string> Sprites;
    platform::Ref<platform::Image> Target;

    // Sprite n on the image when n is inside the list; an empty entry disables the image. n is kept
    // when past the end; a negative n logs an error and changes nothing.
    void SetIndex(int n);
    int get_Index() const { return index_; }

private:
    int index_ = -1;
};
