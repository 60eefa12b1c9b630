#pragma once
// The list item of one card (an OwnedCardModel) in the deck editor's card lists and the card detail:
// name, cooldown in seconds, power, picture, three card-type sprites and a rarity display. The badge
// base shows the owned amount first. Without a card every child is hidden and the item takes no click.
#include "game/screens/fighters/unit_badge_view.h"
#include "platform/core/object.h"

class ListItemView;
class OwnedCardModel;
class SpriteSwitcher;

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

class CardItemView : public UnitBadgeView {
public:
    // The item's data when it is a card, else null.
    static OwnedCardModel* GetCard(const ListItemView& item);

    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Image> CardImage;
    // Kept for whoever set it; the view does not read it.
    platform::Ref<platform::Object> Tag;
    platform::Ref<platform::Text> CooldownText;
    platform::Ref<platform::Text> PowerText;
    platform::Ref<platform::Image> TypeImage1;
    platform::Ref<platform::Image> TypeImage2;
    platform::Ref<platform::Image> TypeImage3;
    // Given max(rarity - 1, 0).
    platform::Ref<SpriteSwitcher> RarityDisplay;

    // The factor on the card's power as shown (rounded up); the card list sets it.
    float get_PowerMultiplier() const { return powerMultiplier_; }
    void SetPowerMultiplier(float multiplier);
    // How far above a whole number a shown power may lie and still count as that number.
    static constexpr double kWholeTolerance = 1e-4;
    // ceil(power x multiplier); 0 without a card.
    int GetShownPower() const;

    void OnDataChanged() override;
    void Refresh() override;
    // Shows the sprite on the card image (the placeholder first, then the loaded one).
    virtual void SetIcon(const platform::Ref<platform::Sprite>& sprite);

private:
    void ShowCard(OwnedCardModel& card);
    void HideAll();
    void ShowPower();

    float powerMultiplier_ = 1.0f;
};
