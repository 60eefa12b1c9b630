/*
 * Builds the offer entries that item views bind to and decides whether an offer is running. One
 * factory joins a definition, a server record and a catalog item, and the other wraps a ready
 * store item with a given layout. Both the entry's own mode update and the static layout query go
 * through one rule over the price table's currency codes. The window is kept in UTC, so the
 * activity check compares it directly with the current time.
 */
#include "game/ui/store/special_offer_entry.h"

#include <exception>
#include <map>

#include "game/data/catalog_item_def.h"
#include "game/data/fighter_definition.h"
#include "game/data/live_event_record.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/special_event_definition.h"
#include "game/data/unix_time.h"
#include "game/framework/debug_log.h"
#include "game/ui/store/store_names.h"
#include "platform/core/text_format.h"

namespace {

// Two or more codes give 1 whichever they are. A single code that is neither of the two known
// ones, or an empty table, returns the mode passed in, so the caller picks the fallback.
int ModeFor(const PriceTable& prices, int mode) {
    const auto& codes = prices.get_CurrencyCodes();
    if (codes.size() > 1) return 1;
    if (codes.size() == 1) {
        if (codes.front() == StoreNames::SecondaryCurrencyCode) return 0;
        if (codes.front() == StoreNames::PrimaryCurrencyCode) return 2;
    }
    return mode;
}

// The "+hh:mm" or "-hh:mm" at the end of a date-and-time text, in minutes; 0 without one.
int ZoneMinutes(std::string_view text) {
    if (text.size() < 17) return 0;  // "YYYY-MM-DDThh:mm" and a zone
    const std::string_view zone = text.substr(text.size() - 6);
    if ((zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return 0;
    // "+05:30" gives (0*10+5)*60 + 3*10+0 = 330, and "-05:30" gives -330. The digits are not
    // checked here, so call this only on a text the date parser has accepted.
    const int minutes = ((zone[1] - '0') * 10 + (zone[2] - '0')) * 60 + (zone[4] - '0') * 10 + (zone[5] - '0');
    return zone[0] == '+' ? minutes : -minutes;
}

}  // namespace

platform::Ref<SpecialOfferEntry> SpecialOfferEntry::Create(const LiveEventRecord& record,
                                                           const SpecialEventDefinition& definition,
                                                           std::shared_ptr<CatalogItemDef> catalogItem) {
    const platform::Ref<SpecialOfferEntry> entry = platform::ScriptableObject::CreateInstance<SpecialOfferEntry>();
    // The caller still gets an entry, with Item empty, so Item must be tested before use.
    if (!catalogItem) {
        DebugLog::LogError(std::string(kNoItem) + std::to_string(definition.Id));
        return entry;
    }
    // A negative parameter becomes 0, because the plain cast would turn -1 into 4294967295.
    const std::uint32_t price = definition.Parameter < 0 ? 0u : static_cast<std::uint32_t>(definition.Parameter);
    entry->Item.emplace(std::move(catalogItem), PriceTable({{StoreNames::PrimaryCurrencyCode, price}}));
    const std::optional<Clock::time_point> end = ParseDate(record.end);
    const std::optional<Clock::time_point> start = ParseDate(record.start);
    // The window is stored only when both ends parse, so it is never half set. If both fail, the
    // warning quotes the end text.
    if (end && start) {
        entry->EndTime = *end;
        entry->StartTime = *start;
    } else {
        entry->DatesValid = false;
        DebugLog::LogWarning(platform::Format(kBadDate, {definition.Id, end ? record.start : record.end}));
    }
    // Needs Item in place, since the mode is read from its price table.
    entry->UpdateCurrencyMode();
    entry->SubLabel = definition.TextB;
    entry->Label = definition.TextA;
    entry->TagValue = definition.ValueA;
    entry->ImageName = definition.TextD;
    entry->HideTimer = definition.Flag != 0;
    entry->Id = definition.Id;
    if (definition.FighterId != SpecialEventDefinition::kNoFighter)
        entry->PreviewUnit = MakePreviewUnit(definition.FighterId);
    return entry;
}

platform::Ref<SpecialOfferEntry> SpecialOfferEntry::Create(StoreItem item, int currencyMode) {
    const platform::Ref<SpecialOfferEntry> entry = platform::ScriptableObject::CreateInstance<SpecialOfferEntry>();
    entry->Item.emplace(std::move(item));
    entry->CurrencyMode = currencyMode;
    return entry;
}

int SpecialOfferEntry::LayoutFor(const PriceTable& prices) { return ModeFor(prices, 0); }

void SpecialOfferEntry::UpdateCurrencyMode() {
    if (Item) CurrencyMode = ModeFor(Item->get_Prices(), CurrencyMode);
}

// Both ends count as inside the window. An entry whose dates were never set has both at the
// clock's epoch, so it is inactive although DatesValid is still true.
bool SpecialOfferEntry::IsActive() const {
    if (!DatesValid) return false;
    const Clock::time_point now = UnixTime::Now();
    return EndTime >= now && StartTime <= now;
}

std::shared_ptr<OwnedUnitModel> SpecialOfferEntry::MakePreviewUnit(std::int32_t fighterId) {
    const std::shared_ptr<FighterDefinition> definition = MasterDataStore::Instance().Fighters.TryGet(fighterId);
    if (!definition) {
        DebugLog::LogWarning(std::string(kNoPreview) + std::to_string(fighterId));
        return nullptr;
    }
    // A constructor that throws costs the offer only its preview; the entry is still built.
    try {
        return std::make_shared<OwnedUnitModel>(definition, OwnedUnitModel::Preview);
    } catch (const std::exception& error) {
        DebugLog::LogWarning(std::string(kNoPreview) + std::to_string(fighterId) + " (" + error.what() + ")");
        return nullptr;
    }
}

std::optional<SpecialOfferEntry::Clock::time_point> SpecialOfferEntry::ParseDate(std::string_view text) {
    const std::optional<UnixTime::Date> wall = UnixTime::ParseDateText(text);
    if (!wall) return std::nullopt;
    // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00.
    return *wall - std::chrono::minutes(ZoneMinutes(text));
}
