/*
 * Shows what the next level would bring a fighter and starts the level-up. SetUnit loads the table
 * rows of the present and the next level, fills the panel from them and keeps the row and held
 * amount that LevelUp checks later. LevelUp answers with a dialog at the maximum level or on a
 * shortage, and otherwise calls the level service. On success the Done callback is run; the panel
 * does not redraw itself, so new figures appear with the next SetUnit.
 */
#include "game/screens/fighters/unit_level_panel.h"

#include <algorithm>
#include <string>

#include "game/backend/services/fighter_level_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/fighter_class_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/level_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/services/sound_manager.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/system_dialog.h"
#include "platform/core/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Takes a fraction: 0.25 is formatted as 25, followed by the suffix.
std::string Percent(float fraction) {
    return platform::Format(FighterNames::kPercentNumberFormat, {fraction * 100.0f}) + FighterNames::kPercentSuffix;
}

// A bonus value and its change as the panel shows them: (value - 1) x 100 %, and + the difference.
void WriteBonus(float current, float next, const platform::Ref<platform::Text>& text,
                const platform::Ref<platform::Text>& delta) {
    // With 1.20 now and 1.25 at the next level, the text gets 20 and the change 5.
    SetText(text, Percent(current - 1.0f));
    SetText(delta, FighterNames::kDeltaPrefix + Percent(next - current));
}

void WriteMastery(int currentId, int nextId, const platform::Ref<platform::Text>& text,
                  const platform::Ref<platform::Text>& delta) {
    const MasterDataStore& store = MasterDataStore::Instance();
    const auto current = store.Masteries.TryGet(currentId);
    const auto next = store.Masteries.TryGet(nextId);
    // Neither text is written unless both masteries exist. The log names the id that was not
    // found, the current one if both are missing.
    if (!current || !next) {
        DebugLog::LogError(FighterNames::kNoMastery + std::to_string(current ? nextId : currentId));
        return;
    }
    WriteBonus(current->Value, next->Value, text, delta);
}

// Null when the unit has no definition or the table no row for its class; callers then use an
// empty name or icon.
std::shared_ptr<const FighterClassDefinition> ClassRowOf(const OwnedUnitModel& unit) {
    const auto& definition = unit.get_Definition();
    return definition ? MasterDataStore::Instance().FighterClasses.TryGet(static_cast<int>(definition->FighterClass))
                      : nullptr;
}

}  // namespace

void UnitLevelPanel::Awake() {
    BaseBehaviour::Awake();
    const platform::Ref<UnitLevelPanel> self(this);
    // The id is kept so that OnDestroy can remove this listener, and the callback checks its
    // reference before using the panel.
    if (LevelUpButton) levelUpListener_ = LevelUpButton->AddListener([self] {
            if (self) self->LevelUp();
        });
}

void UnitLevelPanel::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (LevelUpButton) LevelUpButton->RemoveListener(levelUpListener_);
}

std::string UnitLevelPanel::ClassNameOf(const OwnedUnitModel& unit) {
    const auto row = ClassRowOf(unit);
    return row ? row->Name : std::string();
}

void UnitLevelPanel::SetUnit(std::shared_ptr<OwnedUnitModel> unit, DoneCallback done) {
    Unit = std::move(unit);
    Done = std::move(done);
    // A null unit just clears the target, after which LevelUp does nothing.
    if (!Unit) return;
    const int maximum = Unit->get_MaxLevel();
    const int current = Unit->get_Level();
    // At the maximum, the next level is the current one: at 50 of 50 it stays 50, both rows are
    // the same and the bonus changes come out as 0.
    const int next = std::min(current + 1, maximum);
    const MasterDataStore& store = MasterDataStore::Instance();
    NextRow = store.Levels.TryGet(next);
    CurrentRow = store.Levels.TryGet(current);
    // The figures below compare the two rows, so both are needed before anything is written.
    if (!NextRow || !CurrentRow) {
        DebugLog::LogError(FighterNames::kNoLevelRow + std::to_string(NextRow ? current : next));
        return;
    }

    SetText(NextLevelText, std::to_string(next));
    SetText(CurrentLevelText, std::to_string(current));
    for (const auto& [gauge, value] : {std::pair{NextLevelGauge, next}, std::pair{CurrentLevelGauge, current}}) {
        if (!gauge) continue;
        // Both gauges run to the fighter's maximum level, so their fills can be compared: levels
        // 10 and 11 of 50 are 20 % and 22 %.
        gauge->SetMaxValue(static_cast<float>(maximum));
        gauge->SetValue(static_cast<float>(value));
    }

    const int power = Unit->GetPower();
    SetText(PowerText, std::to_string(power));
    SetText(PowerGainText, FighterNames::kDeltaPrefix + std::to_string(Unit->GetPowerAtLevel(current + 1) - power));

    WriteMastery(CurrentRow->MasteryIdA, NextRow->MasteryIdA, Mastery1Text, Mastery1Delta);
    WriteMastery(CurrentRow->MasteryIdB, NextRow->MasteryIdB, Mastery2Text, Mastery2Delta);

    const int rarity = Unit->get_Rarity();
    // Rarity is a plain index counted from 0: with 5 multipliers in the current row, 0 to 4 pass.
    // Another value is logged and blanks both texts.
    if (rarity >= 0 && static_cast<std::size_t>(rarity) < CurrentRow->RarityMultipliers.size()) {
        WriteBonus(CurrentRow->RarityMultipliers[static_cast<std::size_t>(rarity)],
                   NextRow->RarityMultipliers[static_cast<std::size_t>(rarity)], MultiplierText, MultiplierDelta);
    } else {
        DebugLog::LogError(FighterNames::kRarityPastMultipliers + std::to_string(rarity));
        SetText(MultiplierText, std::string());
        SetText(MultiplierDelta, std::string());
    }
    // The third mastery is written from rarity 2 upwards, together with showing this object.
    SetActive(RarityObject, rarity > 1);
    if (rarity > 1) WriteMastery(CurrentRow->MasteryIdC, NextRow->MasteryIdC, Mastery3Text, Mastery3Delta);

    const auto classRow = ClassRowOf(*Unit);
    const std::string icon = classRow ? classRow->GetSecondIcon() : std::string();
    for (const auto& image : {ResourceIcon1, ResourceIcon2}) {
        if (image) image->setSprite(icon);
    }

    const auto& definition = Unit->get_Definition();
    const std::string key =
        definition ? FighterClassDefinition::ResourceCounterKey(definition->FighterClass) : std::string();
    const MainDataService* mainData = ServiceLocator::Find<MainDataService>();
    // The counter depends on the fighter's class. Without a definition or the data service the
    // amount is 0, so LevelUp reports a shortage whenever the level has a cost.
    HeldAmount = mainData && !key.empty() ? mainData->Counters.Get(key) : 0;
    // The cost comes from the current level's row: a row states what it takes to leave its level,
    // not to reach it.
    SetText(RequiredAmountText, std::to_string(CurrentRow->LevelUpCost));
    SetText(HeldAmountText, std::to_string(HeldAmount));

    SetActive(SkillPointObject, Unit->get_SkillPoints() > 0);
    SetText(SkillPointText, std::to_string(Unit->get_SkillPoints()));
    // Setting a unit brings the panel back to its main group.
    ShowAlternate(false);
}

void UnitLevelPanel::LevelUp() {
    if (!Unit || !CurrentRow) return;
    // Checked before the cost, so a fighter at its maximum gets that message even when the
    // resource is short too.
    if (CurrentRow->Level >= Unit->get_MaxLevel()) {
        SystemDialog::Show(FighterNames::kMaxLevelTitle, FighterNames::kMaxLevelMessage, FighterNames::kDialogButton);
        return;
    }
    // Compares the amount read by the last SetUnit, without reading the counter again. Holding
    // exactly the cost is enough: 100 held pays for 100 but not for 101.
    if (HeldAmount < CurrentRow->LevelUpCost) {
        const std::string className = ClassNameOf(*Unit);
        SystemDialog::Show(platform::Format(FighterNames::kShortageTitleFormat, {className}),
                           platform::Format(FighterNames::kShortageMessageFormat, {CurrentRow->LevelUpCost, className}),
                           FighterNames::kDialogButton);
        return;
    }
    const platform::Ref<UnitLevelPanel> self(this);
    // The service reports through callbacks. The success one checks its reference because the
    // panel may be gone by then; the error one uses nothing of the panel.
    FighterLevelService::Instance().LevelUp(
        Unit,
        [self] {
            if (self) self->OnLevelUpDone();
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}

void UnitLevelPanel::OnLevelUpDone() {
    // The sound is tied to the callback: without a Done, neither happens.
    if (!Done) return;
    Done();
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(FighterNames::kLevelUpCue);
}

// The two groups are opposites and are switched in one place, so that they are not shown together.
void UnitLevelPanel::ShowAlternate(bool value) {
    SetActive(AlternateGroup, value);
    SetActive(MainGroup, !value);
}
