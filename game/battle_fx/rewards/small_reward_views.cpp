/*
 * Fills a fighter popup from an owned unit and a gear notice from a catalog record. The popup
 * keeps its closing callback as a member that Close calls, while the notice passes its callback on
 * to Play, or calls it at once when it has nothing to show. Widgets that are not set are skipped.
 */
#include "game/battle_fx/rewards/small_reward_views.h"

#include "game/data/catalog_item_def.h"
#include "game/data/equipment_definition.h"
#include "game/data/fighter_class_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/metadata_item_def.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "platform/core/invariant_number.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"

void FighterCardPopup::Awake() {
    BaseBehaviour::Awake();
    // References already set by the prefab win; the lookup is only a fallback.
    if (!Refs) Refs = GetComponent<FighterCardRefs>();
}

void FighterCardPopup::Setup(std::shared_ptr<OwnedUnitModel> unit, std::function<void()> onClosed) {
    Unit = std::move(unit);
    OnClosed = std::move(onClosed);
    if (!Refs) return;
    // Setup may run again for another unit: the flag keeps it to one listener, and since that goes
    // through Close, which reads OnClosed, it serves the newest callback.
    if (Refs->CloseButton && !listening_) {
        listening_ = true;
        Refs->CloseButton->AddListener([self = platform::Ref<FighterCardPopup>(this)] {
            if (self) self->Close();
        });
    }
    // Without a definition the name, class icon and caption keep what they showed before.
    const FighterDefinition* const definition = Unit ? Unit->get_Definition().get() : nullptr;
    if (definition) {
        if (Refs->NameText) Refs->NameText->setText(definition->Key);
        if (Refs->ClassIcon) Refs->ClassIcon->setSprite(FighterClassDefinition::GetIconForFighter(*definition));
        if (Refs->CaptionText) Refs->CaptionText->setText(platform::Format(kCaptionFormat, {definition->Key}));
    }
    if (Refs->Portrait && Unit) {
        const platform::Ref<platform::Sprite> portrait = Unit->get_Portrait();
        Refs->Portrait->setSprite(portrait ? portrait->name() : std::string());
    }
    if (Refs->Details) Refs->Details->SetActive(false);
}

void FighterCardPopup::ToggleDetails() {
    if (Refs && Refs->Details) Refs->Details->SetActive(!Refs->Details->activeInHierarchy());
}

void FighterCardPopup::Close() {
    // The popup is hidden first, so the callback already finds it inactive.
    gameObject().SetActive(false);
    if (OnClosed) OnClosed();
}

void GearNoticePanel::Setup(const std::shared_ptr<CatalogItemDef>& item, Callback onDone) {
    const auto gear = std::dynamic_pointer_cast<GearItemDef>(item);
    if (!gear) {
        DebugLog::LogError(std::string(kWrongRecordFormat), item ? item->ItemId : std::string());
        if (onDone) onDone();
        return;
    }
    Item = gear;
    const std::optional<std::int32_t> id = platform::invariant::ParseInt32(gear->MetadataId);
    // A metadata id of "12" looks up row 12, while "abc" parses to no number and takes the
    // missing-row path; Item is already set by then.
    const auto row = id ? MasterDataStore::Instance().Equipment.TryGet(*id) : nullptr;
    if (!row) {
        // A non-numeric id matches nothing.
        DebugLog::LogWarning(std::string(kMissingRowFormat), gear->MetadataId, gear->ItemId);
        if (onDone) onDone();
        return;
    }
    if (TitleText) TitleText->setText(row->Name);
    set_Amount(1);
    Play(nullptr, std::move(onDone));
}
