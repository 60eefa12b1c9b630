#pragma once
// A time-limited special offer: a master-data offer definition joined with the server's live-event
// record that gives its window and the catalog item it sells. Item views read its texts, picture,
// countdown and price; the price layout (CurrencyMode) is 1 for several currencies, 2 for the offers'
// currency only, 0 for the second currency only (and whatever it was for anything else).
#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/backend/playfab/store_item.h"
#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"

class CatalogItemDef;
class OwnedUnitModel;
class SpecialEventDefinition;
struct LiveEventRecord;

class SpecialOfferEntry : public platform::ScriptableObject {
public:
    using Clock = std::chrono::system_clock;

    static constexpr int kNoLabel = -1;
    static constexpr const char* kNoItem = "SpecialOfferEntry: no catalog item for offer ";
    static constexpr const char* kBadDate = "SpecialOfferEntry: offer {0} has a date that is no ISO 8601 text: {1}";
    static constexpr const char* kNoPreview = "SpecialOfferEntry: no preview fighter for id ";

    // Built from the definition (both always given) and the catalog item it sells; no item logs an
    // error and leaves the rest unset. A start or end text that does not parse makes it inactive.
    static platform::Ref<SpecialOfferEntry> Create(const LiveEventRecord& record,
                                                   const SpecialEventDefinition& definition,
                                                   std::shared_ptr<CatalogItemDef> catalogItem);
    static platform::Ref<SpecialOfferEntry> Create(StoreItem item, int currencyMode);

    // The layout for a price table starting from 0, as the live-event service builds it.
    static int LayoutFor(const PriceTable& prices);
    void UpdateCurrencyMode();
    // Start at or before now and end at or after it (UTC).
    bool IsActive() const;
    // A preview fighter of the master data; null (with a warning) for an id it does not hold.
    static std::shared_ptr<OwnedUnitModel> MakePreviewUnit(std::int32_t fighterId);
    // An ISO 8601 date, UTC when no offset is given; none for any other text.
    static std::optional<Clock::time_point> ParseDate(std::string_view text);

    std::string SubLabel;
    std::string Label;
    std::any Extra;
    Clock::time_point StartTime;
    Clock::time_point EndTime;
    std::int32_t Id = 0;
    bool HideTimer = false;
    std::int32_t TagValue = kNoLabel;
    int Quantity = 0;
    std::optional<StoreItem> Item;
    int CurrencyMode = 0;
    std::shared_ptr<OwnedUnitModel> PreviewUnit;
    std::string ImageName;
    // False when a date of the server record did not parse.
    bool DatesValid = true;
};
