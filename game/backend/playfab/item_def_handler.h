#pragma once

// The definition handlers: one per item class, each creating and filling the definition kind of its
// class from a catalog item of the title catalog. Stateless; ApiHandler caches one per class.

#include <memory>
#include <string>

#include "game/backend/api_handler.h"
#include "game/backend/playfab/bundle_contents.h"
#include "game/data/bundle_item_def.h"
#include "game/data/catalog_data_error.h"
#include "game/data/catalog_item_def.h"
#include "game/data/currency_item_def.h"
#include "platform/backend/backend_records.h"

class ItemDefHandler : public ApiHandler {
public:
    virtual std::shared_ptr<CatalogItemDef> Create() const = 0;
    virtual void Init(CatalogItemDef& definition, const platform::backend::CatalogItem& item) const = 0;

protected:
    static void InitCommon(CatalogItemDef& definition, const platform::backend::CatalogItem& item) {
        definition.Init(item.ItemId, &item.ItemClass, item.DisplayName, item.Tags, item.CustomData);
    }
    template <class D>
    static D& Expect(CatalogItemDef& definition) {
        D* typed = dynamic_cast<D*>(&definition);
        if (!typed) throw CatalogDataError("a definition of another kind");
        return *typed;
    }
    static const platform::backend::CatalogItemContents& Require(
        const std::optional<platform::backend::CatalogItemContents>& contents, const char* what) {
        if (!contents) throw CatalogDataError(std::string("no ") + what + " contents");
        return *contents;
    }
};

// Kinds filled with the common values only (the metadata kinds read their own from the custom data).
template <class D>
class PlainDefHandler : public ItemDefHandler {
public:
    std::shared_ptr<CatalogItemDef> Create() const override { return std::make_shared<D>(); }
    void Init(CatalogItemDef& definition, const platform::backend::CatalogItem& item) const override {
        InitCommon(definition, item);
    }
};

enum class ContentsSource { Bundle, Container };

// Kinds with entries: the common values, then the entries of the bundle's or the container's lists.
template <class D, ContentsSource Source>
class ContentsDefHandler : public ItemDefHandler {
public:
    std::shared_ptr<CatalogItemDef> Create() const override { return std::make_shared<D>(); }
    void Init(CatalogItemDef& definition, const platform::backend::CatalogItem& item) const override {
        D& typed = Expect<D>(definition);
        const auto& contents = Source == ContentsSource::Bundle ? Require(item.Bundle, "bundle")
                                                                : Require(item.Container, "container");
        InitCommon(typed, item);
        BundleContents::Build(typed, &contents.VirtualCurrencyAmounts, &contents.ItemIds,
                              &contents.ResultTableIds);
    }
};

// One item entry per item id of the container, nothing else.
class CatalogEntryDefHandler : public ItemDefHandler {
public:
    std::shared_ptr<CatalogItemDef> Create() const override {
        return std::make_shared<CatalogEntryItemDef>();
    }
    void Init(CatalogItemDef& definition, const platform::backend::CatalogItem& item) const override {
        auto& typed = Expect<CatalogEntryItemDef>(definition);
        const auto& contents = Require(item.Container, "container");
        InitCommon(typed, item);
        BundleContents::Build(typed, nullptr, &contents.ItemIds, nullptr);
    }
};

// A currency pack carries one pair; when the bundle lists more, the last in the map's order wins.
class CurrencyDefHandler : public ItemDefHandler {
public:
    std::shared_ptr<CatalogItemDef> Create() const override { return std::make_shared<CurrencyItemDef>(); }
    void Init(CatalogItemDef& definition, const platform::backend::CatalogItem& item) const override {
        auto& typed = Expect<CurrencyItemDef>(definition);
        const auto& contents = Require(item.Bundle, "bundle");
        std::string code;
        std::int32_t amount = 0;
        for (const auto& [pairCode, pairAmount] : contents.VirtualCurrencyAmounts) {
            code = pairCode;
            amount = pairAmount;
        }
        typed.Init(item.ItemId, &item.ItemClass, item.DisplayName, item.Tags, item.CustomData, code, amount);
    }
};
