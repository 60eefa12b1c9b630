/*
 * One process-wide lookup serves every context; until it yields a controller each call asks again,
 * and an empty lookup is not called.
 */
#include "game/data/service_context.h"

#include <utility>

namespace {

ServiceContext::ViewControllerLookup& lookup() {
    static ServiceContext::ViewControllerLookup held;
    return held;
}

}  // namespace

void ServiceContext::SetViewControllerLookup(ViewControllerLookup found) {
    lookup() = std::move(found);
}

ITabbedScreen* ServiceContext::GetViewController() {
    if (!viewController_ && lookup()) viewController_ = lookup()();
    return viewController_;
}
