#pragma once
// How fighters and item entries fill the two list-cell layouts. The fighter-item cells read the
// player's fighter items (the user-data store's list) for the owned amounts.
#include <memory>
#include <vector>

class CatalogItemModel;
class CompactCellView;
class DetailCellView;
class FighterItemModel;
class OwnedUnitModel;

class ListCells {
public:
    using FighterItems = std::vector<std::shared_ptr<FighterItemModel>>;

    ListCells() = delete;

    static constexpr const char* kFighterTitle = "Fighter";
    static constexpr const char* kLockedTitle = "Locked";
    static constexpr const char* kLockedText = "Not unlocked yet";
    static constexpr const char* kUnlockedArgument = "MAX";
    static constexpr const char* kUnlockedText = "Ready";
    static constexpr const char* kShardsTitle = "Shards";
    static constexpr const char* kProgressFormat = "{0}/{1}";
    static constexpr const char* kAmountFormat = "x{0}";
    static constexpr const char* kCellCue = "ui_cell_show";

    static void FillDetail(const std::shared_ptr<OwnedUnitModel>& fighter, DetailCellView& cell);
    static void FillCompact(const std::shared_ptr<OwnedUnitModel>& fighter, CompactCellView& cell);
    static void FillDetail(FighterItemModel& entry, DetailCellView& cell, const FighterItems& owned);
    static void FillCompact(FighterItemModel& entry, CompactCellView& cell, const FighterItems& owned);
    static void FillDetail(CatalogItemModel& item, DetailCellView& cell);
    static void FillCompact(CatalogItemModel& item, CompactCellView& cell);

    // The rarity frame's sprite: none for a rarity beyond the cell's sprites (the frame is hidden).
    static void SetRarity(CompactCellView& cell, int rarity);
};
