#pragma once
// A fighter of the collection: the fighter widget plus its collection state (unlock progress, item
// count, link slot, a heal effect) and a grey look for fighters the player does not own.
#include "game/ui/unit_detail_view.h"
#include "platform/core/object.h"

class UnitCollectionEntry;

namespace platform {
class Material;
class ParticleSystem;
}  // namespace platform

class UnitCollectionItemView : public UnitDetailView {
public:
    platform::Ref<platform::Component> LockedMarker;
    platform::Ref<platform::Image> LinkSlotIcon;
    platform::Ref<platform::Component> ItemCountObject;
    platform::Ref<platform::Component> PreviewObject;
    platform::Ref<platform::Component> OwnedItemObject;
    platform::Ref<platform::Text> ProgressText;
    platform::Ref<platform::Text> LinkSlotText;
    platform::Ref<platform::Material> GreyMaterial;
    platform::Ref<platform::GameObject> ReadyObject;
    platform::Ref<platform::ParticleSystem> HealEffect;

    UnitCollectionEntry* get_Entry() const { return entry_.get(); }
    bool get_Owned() const { return owned_; }

    void OnDataChanged() override;
    void RefreshEntry();
    void RefreshLinkSlotIcon();
    void ApplyOwnedLook(bool owned, bool hasItem);
    void UpdateHealEffect();
    void RefreshStatus();
    void OnTick() override { RefreshStatus(); }

private:
    bool WantsHealEffect() const;

    platform::Ref<UnitCollectionEntry> entry_;
    bool owned_ = false;
};
