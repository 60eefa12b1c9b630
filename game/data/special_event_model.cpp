/*
 * Parses the record's two date texts once, at construction, and compares the current time with
 * them on each query.
 */
#include "game/data/special_event_model.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

UnixTime::Date ParseDate(const std::string& text) {
    const auto date = UnixTime::ParseDateText(text);
    // Thrown while the members are initialised, so no half-built model is left behind.
    if (!date) throw std::invalid_argument("SpecialEventModel: unreadable date '" + text + "'");
    return *date;
}

}  // namespace

SpecialEventModel::SpecialEventModel(const LiveEventRecord& record,
                                     std::shared_ptr<SpecialEventDefinition> definition,
                                     std::shared_ptr<CatalogItemDefinition> entry)
    : Definition(std::move(definition)),
      Entry(std::move(entry)),
      StartTime(ParseDate(record.start)),
      EndTime(ParseDate(record.end)) {}

bool SpecialEventModel::IsRunning() const {
    const UnixTime::Date now = UnixTime::Now();
    // Both bounds are inclusive; an end before the start never runs.
    return StartTime <= now && EndTime >= now;
}
