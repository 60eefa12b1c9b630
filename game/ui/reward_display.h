#pragma once
// How each kind of reward model fills the reward cell and the reward popup. Objects are switched only
// when their state differs; every popup ends with the reward cue.
#include <memory>

#include "game/ui/i_reward_display.h"

class ChestItemModel;
class CurrencyItemModel;
class EquipmentItemModel;
class OwnedCardModel;

class RewardDisplay {
public:
    RewardDisplay() = delete;

    static constexpr const char* kRewardCue = "ui_reward_show";
    static constexpr const char* kCardSubtitle = "Card";
    static constexpr const char* kEquipmentSubtitle = "Equipment";
    static constexpr const char* kEquipmentBadge = "NEW";
    static constexpr const char* kCurrencyTier = "Currency";
    static constexpr const char* kAmountFormat = "x{0}";

    static void ShowInCell(OwnedCardModel& card, RewardCellView& cell);
    static void ShowInPopup(OwnedCardModel& card, RewardPopupView& popup);
    static void ShowInCell(EquipmentItemModel& equipment, RewardCellView& cell);
    static void ShowInPopup(EquipmentItemModel& equipment, RewardPopupView& popup);
    static void ShowInCell(ChestItemModel& chest, RewardCellView& cell);
    static void ShowInPopup(ChestItemModel& chest, RewardPopupView& popup);
    static void ShowInCell(CurrencyItemModel& currency, RewardCellView& cell);
    static void ShowInPopup(CurrencyItemModel& currency, RewardPopupView& popup);

    // The model as an IRewardDisplay; the model must outlive it.
    template <class Model>
    class Of : public IRewardDisplay {
    public:
        explicit Of(Model& model) : model_(model) {}
        void ShowInCell(RewardCellView& cell) override { RewardDisplay::ShowInCell(model_, cell); }
        void ShowInPopup(RewardPopupView& popup) override { RewardDisplay::ShowInPopup(model_, popup); }

    private:
        Model& model_;
    };
};
