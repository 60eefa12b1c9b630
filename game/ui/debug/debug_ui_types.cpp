/*
 * Registers the debug screens and their cells with the type registry, each under a name with its
 * base type and chosen fields. The analytics events are added as well, but only if their base type
 * is not registered yet, so a registry that already holds them is left as it is. The tester
 * depends on this, as it finds and creates events through the registry.
 */
#include "game/ui/debug/debug_ui_types.h"

#include "game/backend/analytics/analytics_types.h"
#include "game/backend/analytics_event.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/debug/analytics_event_tester.h"
#include "game/ui/debug/card_selection_screen.h"
#include "game/ui/debug/card_slot_view.h"
#include "game/ui/debug/id_catalog_item.h"
#include "game/ui/debug/id_catalog_screen.h"
#include "game/ui/debug/sprite_pivot_aligner.h"
#include "platform/core/type_registry.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void RegisterDebugUiTypes(platform::TypeRegistry& registry) {
    registry.add<CardSlotView>("CardSlotView")
        .base<platform::Behaviour>()
        .field("CardId", &CardSlotView::CardId)
        .field("Level", &CardSlotView::Level)
        .field("Rarity", &CardSlotView::Rarity);
    registry.add<IdCatalogItem>("IdCatalogItem").base<platform::Behaviour>().field("Id", &IdCatalogItem::Id);
    registry.add<IdCatalogScreen>("IdCatalogScreen")
        .base<platform::Behaviour>()
        .field("CellPrefab", &IdCatalogScreen::CellPrefab);
    // Only the prefab is registered; the fighter id and the slots are runtime state that Setup
    // fills.
    registry.add<CardSelectionScreen>("CardSelectionScreen")
        .base<platform::Behaviour>()
        .field("CellPrefab", &CardSelectionScreen::CellPrefab);
    // Fire and Back are registered as methods besides being wired to the buttons in Start.
    registry.add<AnalyticsEventTester>("AnalyticsEventTester")
        .base<platform::Behaviour>()
        .field("EventSelector", &AnalyticsEventTester::EventSelector)
        .field("OutputText", &AnalyticsEventTester::OutputText)
        .method("Fire", &AnalyticsEventTester::Fire)
        .method("Back", &AnalyticsEventTester::Back);
    // The tester lists the analytics events from the registry.
    if (!registry.find<AnalyticsEvent>()) RegisterAnalyticsTypes(registry);
    // Its registered base is BaseBehaviour, unlike the types above, which name
    // platform::Behaviour.
    registry.add<SpritePivotAligner>("SpritePivotAligner")
        .base<BaseBehaviour>()
        .field("FirstImage", &SpritePivotAligner::FirstImage)
        .field("SecondImage", &SpritePivotAligner::SecondImage);
}
