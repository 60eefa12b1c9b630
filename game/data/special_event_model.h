#pragma once
// A timed special offer: its master definition, the store entry it sells and the server's time window.
#include <memory>

#include "game/data/catalog_item_definition.h"
#include "game/data/live_event_record.h"
#include "game/data/special_event_definition.h"
#include "game/data/unix_time.h"

class SpecialEventModel {
public:
    // std::invalid_argument naming the text when a date text cannot be read.
    SpecialEventModel(const LiveEventRecord& record, std::shared_ptr<SpecialEventDefinition> definition,
                      std::shared_ptr<CatalogItemDefinition> entry);

    bool IsRunning() const;

    std::shared_ptr<SpecialEventDefinition> Definition;
    std::shared_ptr<CatalogItemDefinition> Entry;
    UnixTime::Date StartTime;
    UnixTime::Date EndTime;
};
