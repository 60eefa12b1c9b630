/*
 * Extends a catalog definition with an optional list of entries, and gives that list's size in the
 * text form. The derived kinds differ only in type and in which constructors they offer. Entries
 * are held by shared pointer, so copying the list shares the entry objects.
 */
#pragma once

// A definition that holds entries (a bundle's or a container's contents). The list exists once the first
// entry is added; readers take an absent list as empty.

#include <memory>
#include <optional>
#include <vector>

#include "game/data/bundle_entry.h"
#include "game/data/catalog_item_def.h"

class BundleItemDef : public CatalogItemDef {
public:
    using Entries = std::vector<std::shared_ptr<BundleEntry>>;

    BundleItemDef() = default;
    BundleItemDef(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
                  const std::vector<std::string>& tags, const std::string& customData)
        : CatalogItemDef(itemId, itemClass, displayName, tags, customData) {}
    // Contents passed here make the list present even when it is empty, whereas the constructor
    // above leaves it absent.
    BundleItemDef(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
                  const std::vector<std::string>& tags, const std::string& customData, Entries contents)
        : CatalogItemDef(itemId, itemClass, displayName, tags, customData), Contents(std::move(contents)) {}

    // The list has to be created before the push, since dereferencing an empty optional is
    // undefined. A null pointer would be stored and counted like any entry.
    void AddEntry(std::shared_ptr<BundleEntry> entry) {
        if (!Contents) Contents.emplace();
        Contents->push_back(std::move(entry));
    }
    std::size_t EntryCount() const { return Contents ? Contents->size() : 0; }

    // With three entries the base text is followed by " entries 3"; an absent list reads as 0.
    std::string ToString() const override {
        return CatalogItemDef::ToString() + " entries " + std::to_string(EntryCount());
    }

    // Absent and present but empty both count as 0, so code that must tell them apart has to test
    // the optional itself.
    std::optional<Entries> Contents;
};

// The kinds with entries that add no members of their own.
class PrefabItemDef : public BundleItemDef {
public:
    PrefabItemDef() = default;
    PrefabItemDef(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
                  const std::vector<std::string>& tags, const std::string& customData)
        : BundleItemDef(itemId, itemClass, displayName, tags, customData) {}
};

class StoreBundleItemDef : public BundleItemDef {
public:
    StoreBundleItemDef() = default;
    StoreBundleItemDef(const std::string& itemId, const std::string* itemClass,
                       const std::string& displayName, const std::vector<std::string>& tags,
                       const std::string& customData)
        : BundleItemDef(itemId, itemClass, displayName, tags, customData) {}
};

// Base constructors are not inherited, so these three kinds are only default-constructed and get
// their id and entries afterwards.
class ContainerItemDef : public BundleItemDef {};
class ContainerBundleItemDef : public BundleItemDef {};
class CatalogEntryItemDef : public BundleItemDef {};
