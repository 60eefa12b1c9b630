/*
 * Keeps one process-wide kit pointer without owning it, so the installer manages its lifetime.
 */
#include "platform/kits/social_login_kit.h"

namespace platform::kits {

namespace {
SocialLoginKit* current = nullptr;
}

SocialLoginKit* SocialLoginKit::Current() {
    return current;
}
void SocialLoginKit::SetCurrent(SocialLoginKit* kit) {
    current = kit;
}

}  // namespace platform::kits
