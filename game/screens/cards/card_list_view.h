#pragma once
// A list of card items: the power shown on every item is the card's power times the list's multiplier,
// rounded up; the list's own filter toggles ask its data source again; selecting a card also turns to
// the page that holds it.
#include <functional>
#include <vector>

#include "game/screens/cards/card_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

class OwnedCardModel;
class PagedScrollView;

namespace platform {
class Toggle;
}

class CardListView : public UIListView<CardItemView> {
public:
    using CardList = std::vector<platform::Ref<OwnedCardModel>>;
    using DataSource = std::function<CardList()>;

    // The template used while the list has none of its own.
    platform::Ref<CardItemView> ItemTemplate;
    std::vector<platform::Ref<platform::Toggle>> FilterToggles;
    // Optional: the pages of the list, ItemsPerPage items each.
    platform::Ref<PagedScrollView> Pages;
    int ItemsPerPage = 1;

    float get_PowerMultiplier() const { return powerMultiplier_; }
    // Also redraws the power of the items there are.
    void set_PowerMultiplier(float multiplier);
    void set_DataSource(DataSource source) { dataSource_ = std::move(source); }
    const DataSource& get_DataSource() const { return dataSource_; }

    // One item per card, in order; onDone once they exist.
    void SetCards(const CardList& cards, DoneCallback onDone = {});
    // The cards of the items, in item order (items without a card are left out).
    CardList GetCards() const;
    // The items holding that card become selected; the page that holds the first of them is shown.
    void SelectData(const platform::Ref<platform::Object>& data);
    // The data source's cards again (a filter toggle changed).
    void Requery();

protected:
    void Start() override;
    void OnDestroy() override;
    void ItemAdded(CardItemView& item) override;

private:
    float powerMultiplier_ = 1.0f;
    DataSource dataSource_;
    std::vector<std::pair<platform::Ref<platform::Toggle>, std::uint64_t>> toggleListeners_;
};
