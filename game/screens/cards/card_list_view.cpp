/*
 * Turns a vector of cards into list items and reads the cards back from those items, so the items
 * themselves are the list's contents. The multiplier is stored here and pushed to the items, and
 * toggle changes go through Requery back to SetCards.
 */
#include "game/screens/cards/card_list_view.h"

#include <algorithm>

#include "game/data/owned_card_model.h"
#include "game/framework/game_object_util.h"
#include "game/ui/paged_scroll_view.h"
#include "platform/ui/toggle.h"

// Reaches the existing items only; ItemAdded hands the stored factor to those created later.
void CardListView::set_PowerMultiplier(float multiplier) {
    powerMultiplier_ = multiplier;
    for (const platform::Ref<CardItemView>& item : Items()) item->SetPowerMultiplier(multiplier);
}

void CardListView::SetCards(const CardList& cards, DoneCallback onDone) {
    DataList data;
    data.reserve(cards.size());
    for (const platform::Ref<OwnedCardModel>& card : cards) data.emplace_back(card);
    // The fallback template is passed only when the list has no template of its own.
    SetItems(data, Template() ? nullptr : ItemTemplate, 0, true, std::move(onDone));
}

CardListView::CardList CardListView::GetCards() const {
    CardList cards;
    cards.reserve(items_.size());
    for (const platform::Ref<ListItemView>& item : items_) {
        if (!item) continue;
        if (OwnedCardModel* card = CardItemView::GetCard(*item)) cards.emplace_back(card);
    }
    return cards;
}

void CardListView::SelectData(const platform::Ref<platform::Object>& data) {
    SelectByData(data);
    if (!Pages || ItemsPerPage <= 0) return;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] && data && items_[i]->Data().get() == data.get()) {
            // Integer division gives a page counted from zero: with 6 items per page, item 13 is
            // on page 2.
            Pages->JumpToPage(static_cast<int>(i) / ItemsPerPage);
            return;
        }
    }
}

void CardListView::Requery() {
    if (dataSource_) SetCards(dataSource_());
}

void CardListView::Start() {
    UIListView<CardItemView>::Start();
    const platform::Ref<CardListView> self(this);
    for (const platform::Ref<platform::Toggle>& toggle : FilterToggles) {
        if (!toggle) continue;
        // The callback ignores the new state, since switching a filter on or off both need a new
        // query. The id is kept for OnDestroy.
        toggleListeners_.emplace_back(toggle, toggle->AddListener([self](bool) {
            if (self) self->Requery();
        }));
    }
}

void CardListView::OnDestroy() {
    UIListView<CardItemView>::OnDestroy();
    for (const auto& [toggle, id] : toggleListeners_) {
        if (toggle) toggle->RemoveListener(id);
    }
    toggleListeners_.clear();
}

void CardListView::ItemAdded(CardItemView& item) {
    // Copies of a hidden template start hidden.
    GameObjectUtil::SetActiveIfChanged(item.gameObject(), true);
    item.SetPowerMultiplier(powerMultiplier_);
}
