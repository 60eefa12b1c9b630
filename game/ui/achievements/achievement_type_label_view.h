#pragma once
// The label that heads a section of the achievements list: the achievement type's name.
#include <string>

#include "game/ui/list_item_view.h"
#include "platform/ui/text.h"

class AchievementTypeLabelView : public ListItemView {
public:
    static constexpr const char* kTypeLabels[] = {"Story", "Battle", "Collection", "Training",
                                                  "Events", "Versus", "Social", "Special"};

    platform::Ref<platform::Text> Label;

    void OnDataChanged() override;
    // Types 1 to 8 have a label; any other gives the empty text.
    static std::string GetTypeLabel(int type);
};
