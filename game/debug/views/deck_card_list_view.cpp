/*
 * Moves the model's card views under the container; without a model it does nothing.
 */
#include "game/debug/views/deck_card_list_view.h"

#include "platform/core/transform.h"

void DeckCardListView::ReparentItems() {
    if (!model_) return;
    for (const platform::Ref<CardIconView>& item : model_->Items) {
        if (item) item->transform().SetParent(Container.get(), false);
    }
}
