/*
 * Sets the view's image and registers its fields by name with the type registry, so that registry
 * users can reach them through member pointers.
 */
#include "game/screens/home/fighter_showcase_view.h"

#include <string>

#include "game/screens/live_events/live_event_list_view.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"

// The image takes a sprite by name; a null sprite passes an empty name.
void FighterShowcaseView::SetImageSprite(const platform::Sprite* sprite) {
    if (Image) Image->setSprite(sprite ? sprite->name() : std::string());
}

// Each string is the key of its field, so renaming a member does not change the key.
void FighterShowcaseView::RegisterType(platform::TypeRegistry& registry) {
    registry.add<FighterShowcaseView>("FighterShowcaseView")
        .base<TrackedView>()
        .field("Image", &FighterShowcaseView::Image)
        .field("EventList", &FighterShowcaseView::EventList)
        .field("DetailCard", &FighterShowcaseView::DetailCard)
        .field("CallbackCarrier", &FighterShowcaseView::CallbackCarrier)
        .field("PreviewAnchor", &FighterShowcaseView::PreviewAnchor)
        .field("PreviewDistance", &FighterShowcaseView::PreviewDistance)
        .field("PreviewAngle", &FighterShowcaseView::PreviewAngle);
}
