#pragma once

// The tables of the tween script player: operation names and their action numbers (grouped by the kind
// of object they act on: UI or scene), the names version-0 data stored by number, and the ease names
// with the tween library's ease numbers. Refresh upgrades a player's old data and derives every
// step's action from its operation name for the player's kind of object.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class TweenScriptPlayer;
class TweenTrackData;

class TweenScriptCatalog {
public:
    // The data version every refresh leaves; 0 marks data saved before the catalog.
    static constexpr int kDataVersion = 220;
    static constexpr int kLegacyCount = 32;
    static constexpr int kCategoryCount = 36;
    static constexpr int kFullCount = 44;
    static constexpr int kEaseCount = 39;
    static constexpr std::string_view kUiCategory = "UI";
    static constexpr std::string_view kSceneCategory = "Scene";

    static void Refresh(TweenScriptPlayer& player);
    // The index of the step's operation name in the filtered names; 0 when absent.
    static int FindOperationIndex(const TweenTrackData& step);
    static void SetOperation(TweenTrackData& step, int index);
    // Fills an empty ease name from the step's ease number first; the index of the name among the
    // ease names, 0 when absent.
    static int FindEaseIndex(TweenTrackData& step);
    static void SetEase(TweenTrackData& step, int index);

    // The whole tables, and the filtered ones of the latest refresh.
    static std::span<const std::string_view> LegacyNames();
    static std::span<const std::string_view> FullNames();
    static std::span<const int> FullCodes();
    static std::span<const int> EaseNumbers();
    static std::span<const std::string_view> EaseNames();
    static const std::vector<std::string_view>& FilteredLabels();
    static const std::vector<std::string_view>& FilteredNames();
    static const std::vector<int>& FilteredCodes();
    // The name of an action number in the full table; empty when none.
    static std::string_view NameOfAction(int action);

private:
    static void Filter(std::string_view category);
};
