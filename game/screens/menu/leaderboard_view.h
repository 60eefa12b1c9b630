#pragma once
// The leaderboard page's widgets: the row list, the loading sign, the countdown to the board's reset,
// the player's own entry and the two selectors. LeaderboardRow turns one server entry into what a row
// shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/data/leaderboard_record.h"
#include "game/debug/views/leaderboard_row_data.h"
#include "game/data/unix_time.h"
#include "game/ui/list_item_view.h"
#include "game/ui/tracked_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// What a row is bound to: the shown values of one server entry.
class LeaderboardRow : public platform::Object {
public:
    // The best fighter is a server item object (or its text); null when the player has none.
    explicit LeaderboardRow(const LeaderboardEntryRecord& entry);

    LeaderboardRowData Values;
};

class LeaderboardRowView : public ListItemView {
public:
    platform::Ref<platform::Image> Portrait;
    platform::Ref<platform::Text> RankText;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> FighterText;
    platform::Ref<platform::Text> ScoreText;

    void OnDataChanged() override;
};

// The rows; the list reports through the flag callback when the page must load again.
class LeaderboardRowList : public UIListView<LeaderboardRowView> {
public:
    std::function<void(bool)> DirtyCallback;
    void ReportDirty(bool dirty) {
        if (DirtyCallback) DirtyCallback(dirty);
    }
};

class LeaderboardView : public TrackedView {
public:
    platform::Ref<platform::Object> Tag;
    platform::Ref<LeaderboardRowList> RowList;
    platform::Ref<platform::GameObject> LoadingIndicator;
    platform::Ref<platform::Text> CountdownText;
    platform::Ref<platform::Text> OwnRank;
    platform::Ref<platform::Image> OwnPortrait;
    platform::Ref<platform::Text> OwnName;
    platform::Ref<platform::Text> OwnFighterName;
    platform::Ref<platform::Text> OwnScore;
    platform::Ref<platform::Text> BoardLabel;
    platform::Ref<platform::GameObject> BoardOptionA;
    platform::Ref<platform::GameObject> BoardOptionsClosed;
    platform::Ref<platform::GameObject> BoardOptionB;
    platform::Ref<platform::Text> TypeLabel;
    platform::Ref<platform::GameObject> TypeOptionA;
    platform::Ref<platform::GameObject> TypeOptionsClosed;
    platform::Ref<platform::GameObject> TypeOptionB;
    // None when the board does not reset; the countdown is then empty.
    std::optional<UnixTime::Date> ResetTime;

    void SetTag(platform::Ref<platform::Object> tag);
    void SetLoading(bool loading);
    void SetBoardOptionsOpen(bool open);
    void ToggleBoardOptions();
    void SetTypeOptionsOpen(bool open);
    void ToggleTypeOptions();
    void ShowOwnEntry(const LeaderboardRow& row);
    void UpdateCountdown();
    // "{days}d {hours}h {minutes}m {seconds}s" of the span, cut to whole seconds; empty for none.
    static std::string FormatCountdown(std::optional<UnixTime::Date> reset, UnixTime::Date now);

    // The five widgets of a row or of the own entry.
    static void Fill(const LeaderboardRow& row, platform::Image* portrait, platform::Text* rank,
                     platform::Text* name, platform::Text* fighter, platform::Text* score);

protected:
    void Update() override;
};
