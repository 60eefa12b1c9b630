// A server live-event record's start and end texts (the input split at its first newline) through
// SpecialOfferEntry: any text either parses as an ISO 8601 date or makes the offer inactive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/data/catalog_item_def.h"
#include "game/data/live_event_record.h"
#include "game/data/special_event_definition.h"
#include "game/ui/store/special_offer_entry.h"
#include "platform/core/runtime.h"
#include "tests/support/temp_dir.h"

// Builds one offer per input on top of a runtime and definition made once, then holds the entry's
// DatesValid flag against a direct ParseDate of the same two texts. The two must agree, and
// CurrencyMode must be 2 whatever the dates are; a breach aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::testing::TempDir scratch("offer-dates-fuzz");
    // Declared after scratch, whose path it takes, so at exit the runtime is destroyed before the
    // directory object.
    static platform::Runtime runtime([] {
        platform::RuntimeOptions options;
        options.dataDirectory = scratch.path();
        return options;
    }());
    static const SpecialEventDefinition definition([] {
        SpecialEventRow row;
        row.id = 1;
        row.fighterId = SpecialEventDefinition::kNoFighter;
        return row;
    }());
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\n');
    LiveEventRecord record;
    record.start = text.substr(0, split);
    // Splits at the first newline: "a\nb\nc" gives start "a" and end "b\nc". Without a newline the
    // whole input is the start and the end is empty.
    record.end = split == std::string::npos ? std::string() : text.substr(split + 1);
    const platform::Ref<SpecialOfferEntry> entry =
        SpecialOfferEntry::Create(record, definition, std::make_shared<CatalogItemDef>());
    const bool parsed = SpecialOfferEntry::ParseDate(record.start) && SpecialOfferEntry::ParseDate(record.end);
    if (entry->DatesValid != parsed) std::abort();
    if (!parsed && entry->IsActive()) std::abort();
    if (entry->CurrencyMode != 2) std::abort();
    return 0;
}
