#include "game/ui/unit_list_view.h"

#include <algorithm>

#include "platform/core/type_registry.h"

void UnitListView::SetUnits(const Members& units, int count, const ItemViewsCallback& onViews,
                            int typeFilter) {
    (void)typeFilter;
    Items.clear();
    const std::size_t rows = std::max(units.size(), static_cast<std::size_t>(std::max(count, 0)));
    ItemViews shown;
    for (std::size_t i = 0; i < rows; ++i) {
        Items.push_back({i < units.size() ? units[i] : nullptr});
        if (i < Cells.size() && Cells[i]) {
            Cells[i]->SetUnit(Items.back().Unit);
            // A tap on the cell selects its row's entry and raises it. The handlers may fill the list
            // again: they get a copy, and the selection is kept only while the row still holds it.
            const platform::Ref<UnitListView> self(this);
            Cells[i]->ClickCallback = [self, i](ListItemView&) {
                if (!self || i >= self->Items.size()) return;
                Entry chosen = self->Items[i];
                self->Select(chosen);
                if (i < self->Items.size() && self->Items[i].Unit == chosen.Unit)
                    self->Items[i].Selected = chosen.Selected;
                self->Choose(chosen);
            };
            shown.push_back(Cells[i]);
        }
    }
    if (onViews) onViews(shown);
}

void UnitListView::RegisterType(platform::TypeRegistry& registry) {
    registry.add<UnitListView>("UnitListView").base<BaseBehaviour>().field("Cells", &UnitListView::Cells);
}
