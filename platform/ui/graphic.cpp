#include "platform/ui/graphic.h"

namespace platform {

namespace {

std::unordered_set<Graphic*>& graphics() {
    static std::unordered_set<Graphic*> all;
    return all;
}

}  // namespace

Graphic::Graphic() {
    graphics().insert(this);
}

Graphic::~Graphic() {
    graphics().erase(this);
}

const std::unordered_set<Graphic*>& Graphic::All() {
    return graphics();
}

}  // namespace platform
