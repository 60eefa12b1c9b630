#pragma once
// The achievements list: records grouped by type, a section starting wherever the type changes.
#include <memory>
#include <vector>

#include "game/data/achievement_progress.h"
#include "game/ui/achievements/achievement_item_data.h"
#include "game/ui/achievements/achievement_list_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/game_object.h"

class AchievementListView : public UIListView<AchievementListItemView> {
public:
    using Records = std::vector<std::shared_ptr<AchievementProgress>>;

    // Shown at each section start by the section hook.
    platform::Ref<platform::GameObject> SectionObject;

    void Setup() override;
    void EnsureSelection() override;
    // Section starts, then the base's fill (ignored while a fill runs).
    void SetAchievements(const Records& records, int minimumCount, DoneCallback onDone = {});
    const std::vector<int>& get_Sections() const { return sections_; }

protected:
    // A section starting at `position`; the record is that of the item view after it, when there is one.
    virtual void OnSection(platform::GameObject* sectionObject, const std::shared_ptr<AchievementProgress>& record,
                           int position) {
        (void)sectionObject, (void)record, (void)position;
    }

private:
    std::vector<int> sections_;
    std::vector<std::unique_ptr<AchievementItemData>> bound_;
};
