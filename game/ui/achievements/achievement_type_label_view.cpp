/*
 * Sets a section heading from the type of the achievement record the view is bound to; without a
 * label, a record or a definition the text is not touched.
 */
#include "game/ui/achievements/achievement_type_label_view.h"

#include <iterator>

#include "game/ui/achievements/achievement_item_data.h"

void AchievementTypeLabelView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const auto* const data = dynamic_cast<const AchievementItemData*>(Data().get());
    if (!Label || !data || !data->Progress || !data->Progress->get_Definition()) return;
    Label->setText(GetTypeLabel(static_cast<int>(data->Progress->get_Definition()->Type)));
}

std::string AchievementTypeLabelView::GetTypeLabel(int type) {
    constexpr int kCount = static_cast<int>(std::size(kTypeLabels));
    // Types count from 1, so type 1 reads entry 0, "Story", and type 8 reads "Special", while 0
    // and 9 give empty text. The bound follows the table's size.
    return type >= 1 && type <= kCount ? kTypeLabels[type - 1] : std::string();
}
