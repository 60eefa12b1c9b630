#pragma once

// The fighter widget with the fighter's combat values after its bonuses: base values of the
// definition scaled by the bonus table and the level bonuses, rounded up.

#include <vector>

#include "game/data/stat_bonus_table.h"
#include "game/ui/unit_detail_view.h"

class UnitStatsView : public UnitDetailView {
public:
    static constexpr int kFlatStat = 45;
    static constexpr int kListStats[] = {0, 52};
    static constexpr int kValueCStats[] = {29, 0};
    static constexpr int kValueDStat = 46;
    static constexpr int kPercentStat = 47;

    platform::Ref<platform::Text> Stat45Text;
    platform::Ref<platform::Text> ValueListAText;
    platform::Ref<platform::Text> ValueListBText;
    platform::Ref<platform::Text> ValueCText;
    platform::Ref<platform::Text> ValueDText;
    platform::Ref<platform::Text> PercentageText;
    platform::Ref<platform::GameObject> Stat45Object;
    platform::Ref<platform::GameObject> RarityObject1;
    platform::Ref<platform::GameObject> RarityObject2;

    void Refresh() override;

private:
    // ceil(base x (table + levels - 1)) of every element, joined.
    std::string ScaledList(const std::vector<float>& values, float factor) const;

    StatBonusTable bonusTable_;
};
