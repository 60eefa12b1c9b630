/*
 * Wraps achievement records in item data, hands them to the base list and notes the index at which
 * each run of one type begins. Those indices are later replayed to the section hook in
 * EnsureSelection. The list view owns the wrappers, while the base list is given plain pointers to
 * them.
 */
#include "game/ui/achievements/achievement_list_view.h"

void AchievementListView::Setup() {
    UIListView<AchievementListItemView>::Setup();
    sections_.clear();
}

void AchievementListView::SetAchievements(const Records& records, int minimumCount, DoneCallback onDone) {
    if (Building()) return;
    sections_.clear();
    const auto typeAt = [&](std::size_t i) {
        return records[i] && records[i]->get_Definition() ? records[i]->get_Definition()->Type : AchievementType::None;
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Compares neighbours only, so the caller must pass records sorted by type. Types 1, 1, 2,
        // 2, 2 give the sections 0 and 2; an unsorted 1, 2, 1 would give three.
        if (i == 0 || typeAt(i) != typeAt(i - 1)) sections_.push_back(static_cast<int>(i));
    }
    // The clearing fill releases the old item views before the old data goes.
    std::vector<std::unique_ptr<AchievementItemData>> previous = std::move(bound_);
    bound_.clear();
    DataList data;
    for (const std::shared_ptr<AchievementProgress>& record : records) {
        bound_.push_back(std::make_unique<AchievementItemData>(record));
        // Each wrapper has its own allocation, so this pointer stays valid when bound_ grows.
        data.emplace_back(bound_.back().get());
    }
    SetItems(data, nullptr, minimumCount, true, std::move(onDone));
}

void AchievementListView::EnsureSelection() {
    UIListView<AchievementListItemView>::EnsureSelection();
    // Goes from the last section to the first. With five items and sections 0 and 2, position 2
    // reads item 3 and then position 0 reads item 1. A section at the last position passes a null
    // record.
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
        const int position = *it;
        std::shared_ptr<AchievementProgress> record;
        if (position + 1 < get_Count()) {
            if (const platform::Ref<AchievementListItemView> next = ItemAt(position + 1)) record = next->Progress();
        }
        OnSection(SectionObject.get(), record, position);
    }
}
