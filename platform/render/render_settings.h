#pragma once
// The scene's lighting settings that scripts change at run time (process-wide, main thread only, as
// the runtime). Nothing is lit here; the values are kept for whoever reads them.
#include "platform/math/color.h"

namespace platform {

class RenderSettings {
public:
    static constexpr Color kDefaultAmbientLight{0.212f, 0.227f, 0.259f, 1.0f};

    static Color ambientLight() { return ambient(); }
    static void setAmbientLight(const Color& color) { ambient() = color; }

private:
    static Color& ambient() {
        static Color value = kDefaultAmbientLight;
        return value;
    }
};

}  // namespace platform
