/*
 * Turns a group of fighters into a team power and shows it on a gauge and as text with its grade,
 * playing a cue for the direction of change.
 */
#include "game/screens/fighters/team_power_view.h"

#include <string>
#include <utility>

#include "game/data/owned_unit_model.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/ui/cell_widgets.h"
#include "game/ui/gauge_bar.h"
#include "platform/ui/text.h"

void TeamPowerView::SetFighters(Fighters fighters) {
    fighters_ = std::move(fighters);
    Refresh();
}

void TeamPowerView::Refresh() {
    const int power = OwnedUnitModel::GetTeamPower(fighters_);
    int maximum = power;
    int grade = 0;
    OwnedUnitModel::GetPowerTier(power, maximum, grade);
    if (Gauge) {
        // Must be read before SetValue, while the gauge still holds the previous power. Equal
        // counts as risen: 500 after 500 plays the up cue.
        const bool rose = Gauge->get_Value() <= static_cast<float>(power);
        CellWidgets::PlayCue(rose ? FighterNames::kPowerUpCue : FighterNames::kPowerDownCue);
        Gauge->SetMaxValue(static_cast<float>(maximum));
        Gauge->SetValue(static_cast<float>(power));
    }
    if (PowerText) PowerText->setText(std::to_string(power));
    if (GradeText) GradeText->setText(std::to_string(grade));
}
