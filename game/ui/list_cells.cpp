/*
 * Fills list cells in a detail and a compact layout from three kinds of entry: a fighter, a
 * fighter item with its count, and a catalog item. Nothing is kept between calls; each overload
 * writes straight into the widgets of the cell it is given and sets which parts are shown. Owned
 * counts for fighter items come from the list passed in, matched by fighter id. The cue belongs to
 * compact cells: it plays for a fighter, and for a fighter item that is found in the owned list.
 */
#include "game/ui/list_cells.h"

#include <string>

#include "game/data/catalog_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/cell_widgets.h"
#include "game/ui/compact_cell_view.h"
#include "game/ui/detail_cell_view.h"
#include "platform/core/text_format.h"

namespace {

void PlayCue() {
    CellWidgets::PlayCue(ListCells::kCellCue);
}

// Puts the amount into the fixed format, so an amount of 3 reads x3.
std::string AmountText(const CatalogItemModel& item) {
    return platform::Format(ListCells::kAmountFormat,
                            {platform::FormatArg(std::to_string(item.GetAmount()))});
}

// An item without data, or whose data has no definition, gets an empty name instead of a null
// dereference.
std::string DisplayName(const CatalogItemModel& item) {
    return item.get_Data() && item.get_Data()->Definition ? item.get_Data()->Definition->DisplayName
                                                          : std::string();
}

}  // namespace

// One range check decides both the frame and the sprite, so the index below cannot leave the
// sprite list. With five sprites, rarities 0 to 4 show the frame; -1 and 5 hide it and leave the
// previous sprite set.
void ListCells::SetRarity(CompactCellView& cell, int rarity) {
    const bool known = rarity >= 0 && static_cast<std::size_t>(rarity) < cell.RaritySprites.size();
    CellWidgets::Show(cell.RarityFrame, known);
    if (known && cell.RarityImage)
        cell.RarityImage->setSprite(cell.RaritySprites[static_cast<std::size_t>(rarity)]);
}

void ListCells::FillDetail(const std::shared_ptr<OwnedUnitModel>& fighter, DetailCellView& cell) {
    // The cell may have no fighter view to give; the title and the hidden parts below are set
    // either way.
    if (UnitDetailView* view = cell.EnsureFighterView()) {
        view->SetUnit(fighter);
        // The fighter-item overload turns this object on in the same view, so it has to be turned
        // off here.
        CellWidgets::Show(view->ProgressObject, false);
        CellWidgets::Show(view->OwnedObject, false);
    }
    CellWidgets::SetText(cell.TitleLabel, kFighterTitle);
    CellWidgets::Show(cell.IconImage, false);
    CellWidgets::Show(cell.AmountLabel, false);
    CellWidgets::Show(cell.ExtraObject, false);
}

// The fighter must not be null: its rarity is read before the locked and unlocked layouts part.
void ListCells::FillCompact(const std::shared_ptr<OwnedUnitModel>& fighter, CompactCellView& cell) {
    CellWidgets::Show(cell.RarityFrame, true);
    // This call has the last word on the frame and hides it again when the rarity has no sprite.
    SetRarity(cell, fighter->get_Rarity());
    CellWidgets::Show(cell.Content, true);
    if (cell.LockedMode) {
        CellWidgets::Show(cell.TitleArea, true);
        CellWidgets::SetText(cell.TitleLabel, kLockedTitle);
        CellWidgets::SetText(cell.FirstLabel, kLockedText);
        cell.SetLockedLook(true);
        CellWidgets::Show(cell.SecondLabel, false);
    } else {
        CellWidgets::Show(cell.TitleArea, false);
        cell.SetLockedLook(false);
        if (cell.FighterView) cell.FighterView->SetUnit(fighter);
        // The label's current text is itself the format, so a text such as "Level {0}" becomes
        // "Level MAX".
        if (cell.FirstLabel)
            cell.FirstLabel->setText(
                platform::Format(cell.FirstLabel->text(), {platform::FormatArg(kUnlockedArgument)}));
        CellWidgets::SetText(cell.SecondLabel, kUnlockedText);
    }
    PlayCue();
}

// The entry needs a fighter and an unlock requirement, as both are dereferenced unchecked once a
// view exists.
void ListCells::FillDetail(FighterItemModel& entry, DetailCellView& cell, const FighterItems& owned) {
    CellWidgets::Show(cell.CellObject, true);
    CellWidgets::SetText(cell.TitleLabel, kShardsTitle);
    CellWidgets::Show(cell.IconImage, false);
    CellWidgets::Show(cell.AmountLabel, false);
    CellWidgets::Show(cell.ExtraObject, false);
    UnitDetailView* view = cell.EnsureFighterView();
    // The cell's own parts are already set by now; only the progress needs the view.
    if (!view) return;
    view->SetUnit(entry.get_Fighter());
    CellWidgets::Show(view->StatsObject, false);
    // Shown in a reward list without an item of its own, the entry counts as one.
    float amount = 1.0f;
    const int definitionId = entry.get_Fighter()->get_FighterId();
    // The scan does not stop at a match, so if several owned items share the id, the last one's
    // amount is shown.
    for (const std::shared_ptr<FighterItemModel>& item : owned) {
        if (item && item->get_Fighter()->get_FighterId() == definitionId)
            amount = static_cast<float>(item->GetAmount());
    }
    CellWidgets::SetText(
        view->ProgressLabel,
        platform::Format(kProgressFormat,
                         {platform::FormatArg(amount),
                          platform::FormatArg(entry.get_UnlockRequirement()->RequiredCount)}));
    CellWidgets::Show(view->ProgressObject, true);
    CellWidgets::Show(view->OwnedObject, false);
}

void ListCells::FillCompact(FighterItemModel& entry, CompactCellView& cell, const FighterItems& owned) {
    CellWidgets::Show(cell.TitleArea, false);
    CellWidgets::Show(cell.AmountArea, true);
    CellWidgets::Show(cell.RarityFrame, true);
    SetRarity(cell, entry.get_Fighter()->get_Rarity());
    CellWidgets::Show(cell.FighterView, true);
    if (cell.FighterView) cell.FighterView->SetUnit(entry.get_Fighter());
    CellWidgets::Show(cell.Content, true);
    const int fighterId = entry.get_Fighter()->get_FighterId();
    // Unlike the detail cell, there is no default of one: without an owned match the label is not
    // written and no cue plays. With 12 owned and 50 required it reads 12/50.
    for (const std::shared_ptr<FighterItemModel>& item : owned) {
        if (!item || item->get_Fighter()->get_FighterId() != fighterId) continue;
        CellWidgets::SetText(
            cell.AmountLabel,
            platform::Format(kProgressFormat,
                             {platform::FormatArg(item->GetAmount()),
                              platform::FormatArg(entry.get_UnlockRequirement()->RequiredCount)}));
        PlayCue();
    }
}

void ListCells::FillDetail(CatalogItemModel& item, DetailCellView& cell) {
    CellWidgets::SetText(cell.TitleLabel, DisplayName(item));
    CellWidgets::SetIcon(cell.IconImage, item.get_Icon());
    CellWidgets::SetText(cell.AmountLabel, AmountText(item));
    CellWidgets::Show(cell.ExtraObject, false);
}

// A compact cell can be filled by any overload, so the rarity frame and fighter view that a
// fighter item shows are hidden again here.
void ListCells::FillCompact(CatalogItemModel& item, CompactCellView& cell) {
    CellWidgets::Show(cell.TitleArea, true);
    CellWidgets::SetText(cell.TitleLabel, CellWidgets::Upper(DisplayName(item)));
    CellWidgets::Show(cell.AmountArea, true);
    CellWidgets::SetText(cell.AmountLabel, AmountText(item));
    CellWidgets::Show(cell.RarityFrame, false);
    CellWidgets::Show(cell.FighterView, false);
    CellWidgets::Show(cell.Content, true);
}
