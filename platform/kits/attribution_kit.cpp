/*
 * Keeps the attribution kit in use as a pointer it does not own or delete.
 */
#include "platform/kits/attribution_kit.h"

namespace platform::kits {

namespace {
AttributionKit* current = nullptr;
}  // namespace

AttributionKit* AttributionKit::Current() {
    return current;
}
void AttributionKit::SetCurrent(AttributionKit* kit) {
    current = kit;
}

}  // namespace platform::kits
