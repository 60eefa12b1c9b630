/*
 * Registers the card view under its base, once per registry; repeated calls change nothing.
 */
#include "game/ui/deck_card_view.h"

#include "platform/core/type_registry.h"

void DeckCardView::RegisterType(platform::TypeRegistry& registry) {
    if (!registry.find<DeckCardView>()) registry.add<DeckCardView>("DeckCardView").base<ListItemView>();
}
