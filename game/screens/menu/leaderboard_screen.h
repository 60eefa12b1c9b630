#pragma once
// The leaderboard page: posts the list request and the own-entry request straight to the web endpoint
// (not through the cloud-script caller), shows the rows, the own entry and the reset countdown, and
// switches the board and the statistic. It loads when its tab is first selected and afterwards only
// when the row list has reported it dirty.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/web_response.h"
#include "game/data/leaderboard_record.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class AnimatedPanel;
class LeaderboardRow;
class LeaderboardView;
class ViewStackManager;

class LeaderboardScreen : public ViewController {
public:
    using Answer = ApiEnvelope<LeaderboardRecord>;

    platform::Ref<LeaderboardView> View;
    platform::Ref<platform::Object> Model;
    platform::Ref<ViewStackManager> Stack;
    int Board = 0;
    int StatKind = 0;
    bool Dirty = true;
    int TabIndex = 0;
    platform::Ref<AnimatedPanel> Panel;

    // Once, when the view stack sets the panel up (and from Awake for a page made in code).
    void Initialize();
    void OnRefresh() override;

    void set_Dirty(bool dirty) { Dirty = dirty; }
    void OnTabChanged(int tab);
    void SetBoard(int board);
    void SetStatKind(int kind);
    void RequestIfDirty();
    void RequestTop();
    void RequestOwn();
    void Request(int kind, int board, int count, int start);
    // The rows of the entries; kind 2 fills only the own entry (std::invalid_argument without one).
    void ShowResult(const std::vector<LeaderboardEntryRecord>& entries, int kind,
                    const std::optional<std::string>& resetDate);
    static void ShowFixedPanel();

    void SetBoardOptionsOpen(bool open);
    void ToggleBoardOptions();
    void SetTypeOptionsOpen(bool open);
    void ToggleTypeOptions();

    // The request body: the board selector (null for an unknown board), the count and the start.
    static nlohmann::ordered_json RequestBody(int board, int count, int start);
    // Empty for an unknown kind (nothing is sent then).
    static std::string RequestPath(int kind);
    // The success path of one answer: the payload's entries shown, or the failure caught with the
    // indicator hidden.
    void OnAnswer(const WebResponse<Answer>& response, int kind);

    LeaderboardScreen();
    ~LeaderboardScreen() override;

    static constexpr const char* kNoPayload = "LeaderboardScreen: the answer holds no leaderboard";
    static constexpr const char* kNoOwnEntry = "LeaderboardScreen: the own-entry answer holds no entry";

protected:
    void Awake() override;

private:
    void OnRequestError();
    bool initialized_ = false;
    // The rows are weak references in the list: the page owns them.
    std::unique_ptr<platform::Object> model_;
    std::vector<std::unique_ptr<LeaderboardRow>> rows_;
    std::unique_ptr<LeaderboardRow> ownRow_;
};
