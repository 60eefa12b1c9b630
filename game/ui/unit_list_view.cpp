#include "game/ui/unit_list_view.h"

#include <algorithm>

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
            shown.push_back(Cells[i]);
        }
    }
    if (onViews) onViews(shown);
}
