/*
 * Registers the online match view, and first its animated base if the registry lacks it.
 */
#include "game/battle/versus/online_match_view.h"

void OnlineMatchView::RegisterType(platform::TypeRegistry& registry) {
    // Checked apart from the view, since another view with the same base may have added it
    // already.
    if (!registry.find<AnimatedTrackedView>())
        registry.add<AnimatedTrackedView>("AnimatedTrackedView")
            .base<TrackedView>()
            .field("ShowSeconds", &AnimatedTrackedView::ShowSeconds)
            .field("StartScale", &AnimatedTrackedView::StartScale)
            .field("EaseType", &AnimatedTrackedView::EaseType)
            .field("HideSeconds", &AnimatedTrackedView::HideSeconds);
    if (!registry.find<OnlineMatchView>())
        registry.add<OnlineMatchView>("OnlineMatchView").base<AnimatedTrackedView>();
}
