/*
 * Fills a notice with the fighter that a catalogue record stands for. Each Setup narrows the
 * record to its own type, finds the fighter and leaves the display to ShowFighter. A given onDone
 * is called on failures too, so a caller waiting for it is not held up by bad data.
 */
#include "game/screens/menu/fighter_notices.h"

#include "game/data/catalog_item_def.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_unlock_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/metadata_item_def.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "platform/core/invariant_number.h"
#include "platform/core/text_format.h"

// Unreadable text gives an empty result and a warning. The ticket notice turns that into a null
// fighter, so ShowFighter then logs an error as well.
std::optional<int> FighterNoticeBase::ReadId(const char* panel, const std::string& text, const std::string& itemId) {
    const std::optional<std::int32_t> id = platform::invariant::ParseInt32(text);
    if (!id) DebugLog::LogWarning(std::string(kBadIdFormat), panel, text, itemId);
    return id;
}

void FighterNoticeBase::ShowFighter(const char* panel, const std::shared_ptr<const FighterDefinition>& fighter,
                                    const std::string& itemId, const Callback& onDone) {
    // A missing fighter leaves the icon, amount and text as they were.
    if (!fighter) {
        DebugLog::LogError(std::string(kMissingFighterFormat), panel, itemId);
        if (onDone) onDone();
        return;
    }
    set_Amount(1);
    const auto& portraits = OwnedUnitModel::get_PortraitSprites();
    const auto portrait = portraits.find(fighter->PortraitName);
    // A portrait name is passed on only if the table holds a non-null sprite for it.
    if (IconImage) IconImage->setSprite(portrait != portraits.end() && portrait->second ? fighter->PortraitName : std::string());
    if (AmountText) AmountText->setText(platform::Format(kAmountFormat, {get_Amount()}));
    if (onDone) onDone();
}

void FighterTicketNotice::Setup(const std::shared_ptr<CatalogItemDef>& record, Callback onDone) {
    const auto ticket = std::dynamic_pointer_cast<TicketItemDef>(record);
    if (!ticket) {
        DebugLog::LogError(std::string(kWrongRecordFormat), kName, record ? record->ItemId : std::string(),
                           "ticket");
        if (onDone) onDone();
        return;
    }
    // Stored once the type is known to fit, so Record is set even if the fighter lookup then
    // fails.
    Record = ticket;
    const std::optional<int> id = ReadId(kName, ticket->MetadataId, ticket->ItemId);
    ShowFighter(kName, id ? MasterDataStore::Instance().Fighters.TryGet(*id) : nullptr, ticket->ItemId, onDone);
}

void FighterUnlockNotice::Setup(const std::shared_ptr<CatalogItemDef>& record, Callback onDone) {
    const auto unlock = std::dynamic_pointer_cast<FighterUnlockItemDef>(record);
    if (!unlock) {
        DebugLog::LogError(std::string(kWrongRecordFormat), kName, record ? record->ItemId : std::string(),
                           "fighter unlock");
        if (onDone) onDone();
        return;
    }
    Record = unlock;
    // The lookup takes two steps, item id to unlock row and the row's FighterId to the fighter; a
    // miss in either gives null.
    const auto row = MasterDataStore::Instance().FighterUnlocks.TryGet(unlock->ItemId);
    ShowFighter(kName, row ? MasterDataStore::Instance().Fighters.TryGet(row->FighterId) : nullptr, unlock->ItemId,
                onDone);
}
