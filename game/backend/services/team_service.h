#pragma once

// The team service: the player's fighter team of each game mode (0 story, 1 challenge, 2 live event),
// kept in step with the server. While the server holds a team, the player's own fighters in it are
// linked to the team's copies; releasing the team writes the copies' hit points back.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/services/fighter_team_slot.h"
#include "game/backend/services/teams_response.h"
#include "game/data/api_error.h"
#include "game/data/i_team_sync.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class ApiService;
class ICloudScriptTransport;

// What the save call sends: the player's own fighters by inventory instance id, in team order, and the
// owner of the one borrowed fighter.
struct TeamPayload {
    std::vector<std::string> OwnInstanceIds;
    std::optional<std::string> FriendId;
};

class TeamService : public Service, public ITeamSync {
public:
    using Members = FighterTeamSlot::Members;
    using ErrorCallback = std::function<void(const std::string& message)>;
    using DoneCallback = std::function<void()>;

    static constexpr int kModeCount = 3;
    static constexpr const char* kLoadFunction = platform::backend::title_contract::load_chain::kTeams;
    static constexpr const char* kSaveFunction = platform::backend::title_contract::teams::kSaveFunction;
    static constexpr const char* kResetFunction = platform::backend::title_contract::teams::kResetFunction;
    static constexpr const char* kResetAllFunction =
        platform::backend::title_contract::teams::kResetAllFunction;
    // The owner id of the player's own fighters and of their team copies.
    static constexpr const char* kOwnOwner = OwnedUnitModel::kNoOwner;

    static constexpr const char* kNoTransport = "TeamService: the API service has no transport";
    static constexpr const char* kInvalidMode = "TeamService: there is no team of mode ";
    static constexpr const char* kNoModes = "TeamService: the teams answer has no modes";
    static constexpr const char* kMalformedFighter =
        "TeamService: a team fighter lacks its state, health, cached info or deck list";
    static constexpr const char* kNoMembers = "TeamService: the team has no member list";
    static constexpr const char* kNotOwnFighter =
        "TeamService: a team member is not the player's own fighter";
    static constexpr const char* kTooManyBorrowed = "TeamService: a team may borrow at most one fighter";
    static constexpr const char* kUnknownFighter =
        "TeamService: the team names a fighter the catalog lacks: ";
    static constexpr const char* kNotACopy = "TeamService: a released team member is not a team copy: ";

    // The texts of ValidateTeam's boxes.
    static constexpr const char* kButtonText = "OK";
    static constexpr const char* kEmptySlotTitle = "Empty slot";
    static constexpr const char* kEmptySlotMessage = "Fill every slot of the team first.";
    static constexpr const char* kCannotFightTitle = "Cannot fight";
    static constexpr const char* kCannotFightMessage = "This fighter has to recover before it can fight.";
    static constexpr const char* kInvalidFighterMessage = "This fighter cannot join a team.";
    static constexpr const char* kInTeamTitle = "Already in a team";
    static constexpr const char* kInTeamMessage = "This fighter is in another team already.";
    static constexpr const char* kOneBorrowedTitle = "One friend only";
    static constexpr const char* kOneBorrowedMessage = "A team may borrow only one friend's fighter.";

    virtual ~TeamService() = default;

    // The registered service; throws when none is registered.
    static TeamService& Instance() { return ServiceLocator::Get<TeamService>(); }

    // Resolves the transport from the API service, keeps it, then loads the teams.
    void Init(ApiService& api, DoneCallback onLoaded, ErrorCallback onError);

    // std::out_of_range for a mode other than 0, 1 and 2.
    FighterTeamSlot& GetSlot(int mode);
    void SetSlot(int mode, FighterTeamSlot slot);
    FighterTeamSlot& get_StoryTeam() { return GetSlot(0); }
    FighterTeamSlot& get_ChallengeTeam() { return GetSlot(1); }
    FighterTeamSlot& get_LiveEventTeam() { return GetSlot(2); }

    // The slot's members; empty while the slot has none.
    virtual Members GetTeam(int mode) {
        return GetSlot(mode).get_Members() ? *GetSlot(mode).get_Members() : Members{};
    }
    const std::optional<std::string>& GetTeamId(int mode) { return GetSlot(mode).get_TeamId(); }
    // Null changes nothing; a server-backed slot keeps its members.
    virtual void SetTeamMembers(int mode, const Members* members);

    virtual void SaveTeam(int mode, DoneCallback onSaved, ErrorCallback onError);
    virtual void ResetTeam(int mode, DoneCallback onDone, ErrorCallback onError);
    void ResetAllTeams(DoneCallback onDone, ErrorCallback onError);
    // False after one box for the first entry that cannot join; an empty list passes.
    bool ValidateTeam(const Members& entries) const;
    // Unlinks the owned fighter of each team copy and gives it the copy's health.
    static void ReturnMembersToRoster(const Members* members,
                                      const std::vector<std::shared_ptr<OwnedUnitModel>>& roster);

    void LoadTeams(DoneCallback onLoaded, ErrorCallback onError);
    // The copies of the team record's fighters; std::runtime_error for a record that cannot be built.
    std::shared_ptr<Members> BuildTeamMembers(const ServerTeamRecord& team, int mode) const;
    std::shared_ptr<OwnedUnitModel> BuildTeamMember(const FighterRecord& record, const std::string& ownerId,
                                                    int mode) const;
    // Invalid content asks the server to release every team and throws std::runtime_error.
    TeamPayload BuildTeamPayload(const Members* members);
    static nlohmann::ordered_json ToJson(const TeamPayload& payload);

    void SendLoadTeams(std::function<void(const TeamsResponse&)> onLoaded, ErrorCallback onError);
    void SendSaveTeam(const TeamPayload& payload, int mode,
                      std::function<void(const ServerTeamRecord&)> onSaved, ErrorCallback onError);
    void SendResetTeam(int mode, DoneCallback onDone, ErrorCallback onError);
    void SendResetAllTeams(DoneCallback onDone, ErrorCallback onError);

    // The server-error box with retry, one per call.
    static const RetryPolicy& LoadPolicy();
    static const RetryPolicy& SavePolicy();
    static const RetryPolicy& ResetPolicy();
    static const RetryPolicy& ResetAllPolicy();

    // The parameterless server request; counted until the request exists.
    void Sync(std::function<void()> onSuccess, std::function<void()> onError) override {
        (void)onSuccess;
        (void)onError;
        ++syncs_;
    }
    int get_Syncs() const { return syncs_; }

    // For tests and services that run without the API service.
    void set_Transport(ICloudScriptTransport* transport) { transport_ = transport; }
    void set_Api(ApiService* api) { api_ = api; }

private:
    std::vector<std::shared_ptr<OwnedUnitModel>> Roster() const;
    void CreateEmptySlots();

    std::array<std::optional<FighterTeamSlot>, kModeCount> slots_;
    ICloudScriptTransport* transport_ = nullptr;
    ApiService* api_ = nullptr;
    int syncs_ = 0;
};
