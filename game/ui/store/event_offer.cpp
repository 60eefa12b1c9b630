/*
 * Derives an offer's layout code from how many currencies its prices use and which; an empty price
 * table gives 0.
 */
#include "game/ui/store/event_offer.h"

#include "game/ui/store/store_names.h"

int EventOffer::LayoutFor(const PriceTable& prices) {
    const auto& codes = prices.get_CurrencyCodes();
    if (codes.size() > 1) return 1;
    if (codes.size() == 1 && codes.front() == StoreNames::PrimaryCurrencyCode) return 2;
    return 0;
}
