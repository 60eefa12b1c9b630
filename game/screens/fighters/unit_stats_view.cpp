/*
 * Fills the fighter's combat numbers after bonuses. The inherited refresh runs first, then the
 * unit's bonus table is copied, and the texts are worked out from definition values, that copy and
 * the bonuses the unit gained by level. Two further values are written only for fighters above
 * rarity 1.
 */
#include "game/screens/fighters/unit_stats_view.h"

#include <cmath>
#include <string>

#include "game/data/fighter_definition.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/ui/cell_widgets.h"
#include "platform/core/text_format.h"

namespace {

StatBonusTable::MasteryList LevelBonusesOfStat(const OwnedUnitModel& unit, int stat) {
    StatBonusTable::MasteryList found;
    for (const std::shared_ptr<OwnedMastery>& bonus : unit.get_LevelBonuses()) {
        if (bonus && bonus->Definition && static_cast<int>(bonus->Definition->Stat) == stat) found.push_back(bonus);
    }
    return found;
}

// Rounds up, so a fraction counts as a full point: 131.3 shows as 132.
std::string Whole(float value) {
    return platform::Format(FighterNames::kStatValueFormat, {platform::FormatArg(static_cast<int>(std::ceil(value)))});
}

}  // namespace

std::string UnitStatsView::ScaledList(const std::vector<float>& values, float factor) const {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += FighterNames::kStatSeparator;
        text += Whole(values[i] * factor);
    }
    return text;
}

void UnitStatsView::Refresh() {
    UnitDetailView::Refresh();
    OwnedUnitModel* unit = get_UnitModel().get();
    // Without a unit, or with stale data, this class's own texts keep what they showed before.
    if (!unit || IsDataStale()) return;
    const FighterDefinition* definition = unit->get_Definition().get();
    bonusTable_ = unit->get_BonusTable();
    const int flatStat[] = {kFlatStat};
    const float flat = bonusTable_.Apply(flatStat, 0.0f).first;
    CellWidgets::Show(Stat45Object, flat != 0.0f);
    if (Stat45Text) Stat45Text->setText(platform::Format(FighterNames::kStatFlatFormat, {platform::FormatArg(flat)}));
    const float levels = StatBonusTable::ApplyMasteries(LevelBonusesOfStat(*unit, 0), 0.0f).first;
    // The two results are added and 1 is taken off, so that two results of 1.0 leave the base
    // unchanged. A table result of 1.2 and level bonuses of 1.1 give 1.3, and a base of 101 then
    // shows as 132.
    const float listFactor = bonusTable_.Apply(kListStats, 0.0f).first + levels - 1.0f;
    if (definition && ValueListAText) ValueListAText->setText(ScaledList(definition->StatListA, listFactor));
    if (definition && ValueListBText) ValueListBText->setText(ScaledList(definition->StatListB, listFactor));
    if (definition && ValueCText)
        ValueCText->setText(Whole(definition->StatValueA * (bonusTable_.Apply(kValueCStats, 0.0f).first + levels - 1.0f)));
    const bool rare = unit->get_Rarity() > 1;
    CellWidgets::Show(RarityObject1, rare);
    CellWidgets::Show(RarityObject2, rare);
    // At rarity 1 or below the two remaining texts are left unwritten; the rarity objects were
    // hidden just above.
    if (!rare || !definition) return;
    const int valueDStat[] = {kValueDStat};
    const float levelsD = StatBonusTable::ApplyMasteries(LevelBonusesOfStat(*unit, kValueDStat), 0.0f).first;
    if (ValueDText)
        ValueDText->setText(Whole(definition->StatValueB * (bonusTable_.Apply(valueDStat, 0.0f).first + levelsD - 1.0f)));
    const int percentStat[] = {kPercentStat};
    if (PercentageText) {
        // The definition value goes in as the base here, not 0, and the result is treated as a
        // fraction: 0.25 becomes 25, without the rounding up used above.
        const float percent = bonusTable_.Apply(percentStat, definition->StatValueC).first * 100.0f;
        const std::string number = platform::Format(FighterNames::kStatFlatFormat, {platform::FormatArg(percent)});
        PercentageText->setText(platform::Format(FighterNames::kStatPercentFormat, {platform::FormatArg(number)}));
    }
}
