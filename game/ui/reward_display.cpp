/*
 * Fills a small cell or a large popup for four kinds of reward: cards, equipment, chests and
 * currency. The argument types choose the overload, which writes straight into the view's widgets
 * and keeps no state. Each overload shows the parts its kind uses and hides some of the others;
 * parts it does not touch keep what they held before.
 */
#include "game/ui/reward_display.h"

#include <string>

#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/owned_card_model.h"
#include "game/ui/cell_widgets.h"
#include "game/ui/reward_cell_view.h"
#include "game/ui/reward_popup_view.h"
#include "platform/core/text_format.h"

namespace {

// The subtitle's own text is the template.
void FormatSubtitle(RewardPopupView& popup, const char* value) {
    // The template is read from the text itself, so a popup without one is skipped entirely.
    if (popup.SubtitleText)
        popup.SubtitleText->setText(
            platform::Format(popup.SubtitleText->text(), {platform::FormatArg(value)}));
}

// The popup overloads call this as their last step and the cell overloads do not, so filling a
// list of cells plays no cue from here.
void PlayCue() {
    CellWidgets::PlayCue(RewardDisplay::kRewardCue);
}

}  // namespace

void RewardDisplay::ShowInCell(OwnedCardModel& card, RewardCellView& cell) {
    CellWidgets::Show(cell.CardRoot, true);
    // A card may lack its definition; the cell then gets an empty name.
    CellWidgets::SetText(cell.NameText, card.Definition ? card.Definition->Name : std::string());
    CellWidgets::Show(cell.IconImage, false);
    CellWidgets::Show(cell.AmountText, false);
    if (cell.CardView) {
        // The data goes in before the refresh, so that the refresh works on this card and not on
        // the one set earlier.
        cell.CardView->SetData(platform::Ref<platform::Object>(&card));
        cell.CardView->Refresh();
    }
}

// The card is unnamed because nothing is read from it: every card gets the same subtitle value,
// and the title text is left as it was.
void RewardDisplay::ShowInPopup(OwnedCardModel&, RewardPopupView& popup) {
    CellWidgets::Show(popup.NewBadgeRoot, false);
    CellWidgets::Show(popup.ConfirmRoot, false);
    CellWidgets::Show(popup.DetailsRoot, false);
    CellWidgets::Show(popup.TierRoot, false);
    FormatSubtitle(popup, kCardSubtitle);
    CellWidgets::Show(popup.SubtitleRoot, true);
    CellWidgets::Show(popup.BadgeText, false);
    CellWidgets::Show(popup.HighlightRoot, true);
    PlayCue();
}

void RewardDisplay::ShowInCell(EquipmentItemModel& equipment, RewardCellView& cell) {
    // Equipment must come with its definition, here and in the popup, since neither overload
    // checks for one.
    CellWidgets::SetText(cell.NameText, equipment.Definition->Name);
    CellWidgets::SetIcon(cell.IconImage, equipment.GetSprite());
    CellWidgets::Show(cell.AmountText, false);
    CellWidgets::Show(cell.CardView, false);
}

void RewardDisplay::ShowInPopup(EquipmentItemModel& equipment, RewardPopupView& popup) {
    CellWidgets::Show(popup.NewBadgeRoot, true);
    CellWidgets::SetText(popup.TitleText, equipment.Definition->Name);
    CellWidgets::Show(popup.ConfirmRoot, false);
    CellWidgets::Show(popup.DetailsRoot, false);
    // Only this overload activates the popup's own object; the others leave that to the caller.
    GameObjectUtil::SetActiveIfChanged(popup.gameObject(), true);
    CellWidgets::Show(popup.HighlightRoot, true);
    // The label is chosen from the popup's own TierLabels by the definition's Id, so its wording
    // belongs to the popup and not to the item.
    CellWidgets::SetText(popup.TierText,
                         EquipmentItemModel::TierLabel(popup.TierLabels, equipment.Definition->Id));
    CellWidgets::Show(popup.TierRoot, true);
    FormatSubtitle(popup, kEquipmentSubtitle);
    CellWidgets::Show(popup.SubtitleRoot, true);
    CellWidgets::SetText(popup.BadgeText, kEquipmentBadge);
    PlayCue();
}

void RewardDisplay::ShowInCell(ChestItemModel& chest, RewardCellView& cell) {
    // The record may be null, which leaves the name empty; the icon comes from the model and is
    // set either way.
    const std::shared_ptr<TimedActivity> record = chest.get_ChestRecord();
    CellWidgets::SetText(cell.NameText, record ? record->get_DisplayName() : std::string());
    CellWidgets::SetIcon(cell.IconImage, chest.GetIcon());
    CellWidgets::Show(cell.AmountText, false);
    CellWidgets::Show(cell.CardView, false);
}

void RewardDisplay::ShowInPopup(ChestItemModel& chest, RewardPopupView& popup) {
    const std::shared_ptr<TimedActivity> record = chest.get_ChestRecord();
    CellWidgets::Show(popup.NewBadgeRoot, true);
    // The name goes through Upper here, while the cell shows it as the record gives it.
    CellWidgets::SetText(popup.TitleText,
                         CellWidgets::Upper(record ? record->get_DisplayName() : std::string()));
    CellWidgets::Show(popup.ConfirmRoot, false);
    CellWidgets::Show(popup.TierRoot, false);
    CellWidgets::Show(popup.DetailsRoot, false);
    CellWidgets::Show(popup.HighlightRoot, true);
    PlayCue();
}

void RewardDisplay::ShowInCell(CurrencyItemModel& currency, RewardCellView& cell) {
    CellWidgets::SetText(cell.NameText, currency.DisplayName);
    CellWidgets::SetIcon(cell.IconImage, currency.GetIcon());
    // Currency is the one kind whose cell shows an amount; the other three hide that text.
    CellWidgets::SetText(cell.AmountText,
                         platform::Format(kAmountFormat, {platform::FormatArg(currency.Amount)}));
    CellWidgets::Show(cell.CardView, false);
}

void RewardDisplay::ShowInPopup(CurrencyItemModel& currency, RewardPopupView& popup) {
    CellWidgets::Show(popup.NewBadgeRoot, true);
    CellWidgets::SetText(popup.TitleText, currency.DisplayName);
    CellWidgets::Show(popup.ConfirmRoot, false);
    CellWidgets::Show(popup.TierRoot, true);
    // One fixed label serves every currency, unlike equipment, whose label depends on its Id. The
    // amount is not written to the popup here.
    CellWidgets::SetText(popup.TierText, kCurrencyTier);
    CellWidgets::Show(popup.HighlightRoot, true);
    CellWidgets::Show(popup.DetailsRoot, false);
    PlayCue();
}
