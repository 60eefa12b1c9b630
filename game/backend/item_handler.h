#pragma once

// The inventory item handlers: one per item class, each creating an empty item of its class and filling
// it from a server item instance with the definition of its kind. Stateless; ApiHandler caches one per
// item class.

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "game/backend/api_handler.h"
#include "game/data/inventory_item.h"
#include "game/data/item_custom_data.h"
#include "game/data/i_item_catalog.h"
#include "game/data/saturating_int.h"
#include "game/data/stackable_item.h"
#include "game/data/timed_activity.h"
#include "platform/backend/backend_records.h"

class ItemHandler : public ApiHandler {
public:
    virtual std::shared_ptr<InventoryItem> Create() const = 0;
    // Errors: the catalog's for an unknown id or a definition of another kind; std::invalid_argument for
    // an item of another class than the handler's or server data the class cannot take.
    virtual void Init(InventoryItem& item, const platform::backend::ItemInstance& server,
                      const IItemCatalog& catalog) const = 0;

protected:
    static ItemCustomData CopyCustomData(const platform::backend::ItemInstance& server) {
        return server.CustomData ? ItemCustomData(*server.CustomData) : ItemCustomData();
    }
    template <class I>
    static I& Expect(InventoryItem& item) {
        I* typed = dynamic_cast<I*>(&item);
        if (!typed) throw std::invalid_argument("item " + item.InstanceId + " is of another class");
        return *typed;
    }
};

// Items with the three base fields only.
template <class I, class D>
class PlainItemHandler : public ItemHandler {
public:
    std::shared_ptr<InventoryItem> Create() const override { return std::make_shared<I>(); }
    void Init(InventoryItem& item, const platform::backend::ItemInstance& server,
              const IItemCatalog& catalog) const override {
        Expect<I>(item).Init(server.ItemInstanceId, CopyCustomData(server),
                             catalog.GetDefinition<D>(server.ItemId));
    }
};

// Counted items: the remaining uses, 1 when the server sends none.
template <class I, class D>
class CountedItemHandler : public ItemHandler {
public:
    std::shared_ptr<InventoryItem> Create() const override { return std::make_shared<I>(); }
    void Init(InventoryItem& item, const platform::backend::ItemInstance& server,
              const IItemCatalog& catalog) const override {
        StackableItem& counted = Expect<I>(item);
        counted.Init(server.ItemInstanceId, server.RemainingUses.value_or(1), CopyCustomData(server),
                     catalog.GetDefinition<D>(server.ItemId));
    }
};

// Timed activities start at the purchase time, which they cannot do without.
template <class D>
class TimedActivityHandler : public ItemHandler {
public:
    std::shared_ptr<InventoryItem> Create() const override { return std::make_shared<TimedActivity>(); }
    void Init(InventoryItem& item, const platform::backend::ItemInstance& server,
              const IItemCatalog& catalog) const override {
        auto& timed = Expect<TimedActivity>(item);
        if (!server.PurchaseDate)
            throw std::invalid_argument("timed item " + server.ItemInstanceId + " has no purchase time");
        timed.Init(server.ItemInstanceId, StartTime(*server.PurchaseDate), CopyCustomData(server),
                   catalog.GetDefinition<D>(server.ItemId));
    }

private:
    // Unix milliseconds, held to what a time point of the clock can represent.
    static TimedActivity::Clock::time_point StartTime(std::int64_t unixMilliseconds) {
        constexpr std::int64_t kLimit = 9'000'000'000'000;  // about 285 years either side of 1970
        const std::int64_t ms = std::clamp(unixMilliseconds, -kLimit, kLimit);
        return TimedActivity::Clock::time_point(
            std::chrono::duration_cast<TimedActivity::Clock::duration>(std::chrono::milliseconds(ms)));
    }
};
