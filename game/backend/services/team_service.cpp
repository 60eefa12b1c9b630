/*
 * Keeps one team slot per game mode and carries teams between the server's records and
 * OwnedUnitModel copies. A loaded or saved team comes back as a record, goes through
 * BuildTeamMembers and reaches its slot with ApplyServerTeam. A release goes the other way and
 * updates the player's own fighters. The Send methods form the transport layer: they build the
 * parameter, check and parse the reply, and leave slots_ to their callers. They need transport_,
 * and building members needs the user data and catalog behind api_, so both pointers have to be
 * set first, by Init or the setters.
 */
#include "game/backend/services/team_service.h"

#include <stdexcept>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/model_dialogs.h"
#include "game/framework/i_system_dialog.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"
#include "platform/core/debug.h"

namespace {

using Json = nlohmann::ordered_json;
namespace teams = platform::backend::title_contract::teams;

// Treats a member holding null like an absent one. The order matters: contains runs before the
// const operator[], which must not be used with a key the object lacks.
bool Has(const Json& json, const char* member) {
    return json.is_object() && json.contains(member) && !json[member].is_null();
}

// The reader fills absent members with defaults; a fighter without its state or deck list is no team
// member, and the whole answer is refused.
void CheckFighters(const Json& side) {
    // A side without an attackers array passes here; the check is only for the fighters listed in
    // one.
    if (!Has(side, "attackers") || !side["attackers"].is_array()) return;
    for (const Json& fighter : side["attackers"]) {
        // The test of characterInfo stands before the tests that index into it. An empty deck list
        // passes, since "decks": [] is present and not null, while "decks": null is refused.
        if (!Has(fighter, "characterInfo") || !Has(fighter["characterInfo"], "health") ||
            !Has(fighter["characterInfo"], "cachedInfo") || !Has(fighter, "decks"))
            throw std::runtime_error(TeamService::kMalformedFighter);
    }
}

void CheckTeam(const Json& team) {
    if (!team.is_object()) return;  // the reader names the wrong kind
    if (Has(team, "playerTeam")) CheckFighters(team["playerTeam"]);
    if (Has(team, "friendTeam")) CheckFighters(team["friendTeam"]);
}

}  // namespace

// Without a transport the method stops before LoadTeams, so onLoaded is not called and the slots
// stay as they were.
void TeamService::Init(ApiService& api, DoneCallback onLoaded, ErrorCallback onError) {
    api_ = &api;
    transport_ = api.get_Transport();
    if (!transport_) {
        // Callbacks may be empty throughout this class, and calling an empty std::function throws,
        // hence the test before each direct call.
        if (onError) onError(kNoTransport);
        return;
    }
    LoadTeams(std::move(onLoaded), std::move(onError));
}

// The reference leads into slots_, and CreateEmptySlots destroys the slot behind it. The server
// callbacks therefore capture the mode and call GetSlot again when the reply arrives.
FighterTeamSlot& TeamService::GetSlot(int mode) {
    // The range is checked here because the array's operator[] does not check it: -1 and 3 throw,
    // 0 to 2 pass.
    if (mode < 0 || mode >= kModeCount) throw std::out_of_range(kInvalidMode + std::to_string(mode));
    // Callers that run before the first load work on an empty local slot.
    if (!slots_[mode]) slots_[mode].emplace();
    return *slots_[mode];
}

// Replaces the whole slot, whether it is local or server-backed, unlike SetTeamMembers.
void TeamService::SetSlot(int mode, FighterTeamSlot slot) {
    GetSlot(mode) = std::move(slot);
}

void TeamService::SetTeamMembers(int mode, const Members* members) {
    if (!members) return;
    // The slot gets its own list, so later changes to the caller's list do not reach it. The
    // fighters themselves are still shared through their pointers.
    GetSlot(mode).SetMembersIfLocal(std::make_shared<Members>(*members));
}

void TeamService::CreateEmptySlots() {
    // Replaces filled slots as well as missing ones. Afterwards every optional holds a value,
    // which LoadTeams relies on when it dereferences slots_[mode] directly.
    for (auto& slot : slots_) slot.emplace();
}

// Returns a new list that points at the store's own fighters, so clearing a link or setting health
// through it changes the player's real units. Without an API service or user data the list is
// empty.
std::vector<std::shared_ptr<OwnedUnitModel>> TeamService::Roster() const {
    std::vector<std::shared_ptr<OwnedUnitModel>> units;
    if (const UserDataStore* data = api_ ? api_->get_UserData() : nullptr) {
        for (const auto& unit : data->Units) units.push_back(unit);
    }
    return units;
}

// A failed load can still end in onLoaded: the failure path releases all teams and, once the
// server confirms, reports success with empty slots. onError is called when that release fails
// too.
void TeamService::LoadTeams(DoneCallback onLoaded, ErrorCallback onError) {
    SendLoadTeams(
        WhileAlive(*this,
                   [this, onLoaded](const TeamsResponse& response) {
                       // Every copy is built before a slot changes, so a bad record leaves the teams as they
                       // were and takes the failure path.
                       std::array<std::shared_ptr<Members>, kModeCount> members;
                       // Looks up the known modes only, so another key in the reply is ignored.
                       // With modes 0 and 2 in the reply, members[1] stays null and slot 1 is left
                       // empty.
                       for (int mode = 0; mode < kModeCount; ++mode) {
                           const auto it = response.modes.find(mode);
                           if (it != response.modes.end()) members[mode] = BuildTeamMembers(it->second, mode);
                       }
                       // Has to precede ApplyServerTeam: it drops the old teams and makes sure
                       // there is a slot to apply the new one to.
                       CreateEmptySlots();
                       const auto roster = Roster();
                       for (int mode = 0; mode < kModeCount; ++mode) {
                           // members[mode] is set only when the mode was found in the reply, so
                           // at(mode) below cannot throw.
                           if (members[mode])
                               slots_[mode]->ApplyServerTeam(members[mode], mode, roster,
                                                             response.modes.at(mode).guid);
                       }
                       if (onLoaded) onLoaded();
                   }),
        // A failed load releases every team, so no fighter stays tied to a team the client cannot see.
        WhileAlive(*this,
                   [this, onLoaded, onError](const std::string&) { ResetAllTeams(onLoaded, onError); }));
}

// The player's fighters come first, in record order, and the borrowed one last. With three own
// attackers and two on the friend's side the list has four members, the fourth being the friend's
// first attacker. An exception from BuildTeamMember ends the build, so a partial list is never
// returned.
std::shared_ptr<TeamService::Members> TeamService::BuildTeamMembers(const ServerTeamRecord& team,
                                                                    int mode) const {
    auto members = std::make_shared<Members>();
    // These copies are marked with kOwnOwner instead of the side's playerId, because
    // BuildTeamPayload compares owner ids with kOwnOwner to tell own fighters from borrowed ones.
    for (const FighterRecord& record : team.playerTeam.attackers)
        members->push_back(BuildTeamMember(record, kOwnOwner, mode));
    // A friend side without attackers lends nothing.
    if (team.friendTeam && !team.friendTeam->attackers.empty())
        members->push_back(
            BuildTeamMember(team.friendTeam->attackers.front(), team.friendTeam->playerId, mode));
    return members;
}

// Uses CreateForOtherPlayer even for the player's own fighters, so a team member is an object
// apart from the roster unit. Its hit points reach the roster only through ReturnMembersToRoster.
std::shared_ptr<OwnedUnitModel> TeamService::BuildTeamMember(const FighterRecord& record,
                                                             const std::string& ownerId, int mode) const {
    const UserDataStore* data = api_ ? api_->get_UserData() : nullptr;
    // A missing catalog is reported like an unknown product id, since the fighter cannot be looked
    // up in either case.
    if (!data || !data->Catalog) throw std::runtime_error(kUnknownFighter + record.productid);
    std::shared_ptr<OwnedUnitModel> unit =
        OwnedUnitModel::CreateForOtherPlayer(*data->Catalog, record.productid, ownerId, record.instanceid);
    if (!unit) throw std::runtime_error(kUnknownFighter + record.productid);
    const FighterStateRecord& state = record.characterInfo;
    // The current hit points come from the health record and the maximum from the cached info,
    // which is why CheckFighters demands both.
    unit->SetHealth(state.health.hp, state.cachedInfo.maxHp);
    unit->LinkSlot = mode;
    unit->PrepareBattleData();
    // The same copy step the user data store applies to owned units; a record without progression
    // leaves the level and skill points alone.
    UserDataStore::CopyProgression(state, *unit);
    if (record.masteryInfo) unit->SetMasteries(record.masteryInfo->masteryIds, record.masteryInfo->guid);
    for (const FighterDeckRecord& deck : record.decks) ApiService::AddDeckToUnit(*data->Catalog, *unit, deck);
    return unit;
}

void TeamService::SaveTeam(int mode, DoneCallback onSaved, ErrorCallback onError) {
    // Runs before any request, so an invalid mode or team throws straight to the caller of
    // SaveTeam and onError is not involved.
    const TeamPayload payload = BuildTeamPayload(GetSlot(mode).get_Members().get());
    SendSaveTeam(
        payload, mode,
        WhileAlive(*this,
                   [this, mode, onSaved](const ServerTeamRecord& record) {
                       // The server's answer, not the list that was sent, becomes the team. The
                       // copies are built first, so a record that cannot be built leaves the slot
                       // unchanged.
                       const std::shared_ptr<Members> members = BuildTeamMembers(record, mode);
                       GetSlot(mode).ApplyServerTeam(members, mode, Roster(), record.guid);
                       if (onSaved) onSaved();
                   }),
        WhileAlive(*this, [this, onError](const std::string& message) {
            // The caller hears of the failure only once the server has let go of every team.
            ResetAllTeams(
                [onError, message] {
                    if (onError) onError(message);
                },
                [](const std::string&) {});
        }));
}

// Own fighters are sent by instance id, a borrowed one only by its owner. Own a1, a fighter of
// friend f and own a2 give OwnInstanceIds [a1, a2] and FriendId f.
TeamPayload TeamService::BuildTeamPayload(const Members* members) {
    // Only a missing list is refused; an empty one gives a payload without ids or friend.
    if (!members) throw std::runtime_error(kNoMembers);
    TeamPayload payload;
    for (const std::shared_ptr<OwnedUnitModel>& listed : *members) {
        if (!listed) throw std::runtime_error(kNoMembers);
        if (listed->get_OwnerId() == kOwnOwner) {
            // A team the server confirmed holds its copies of the fighters: the player's own fighter
            // of the same instance is the one that must be able to fight.
            std::shared_ptr<OwnedUnitModel> member = listed;
            // When no roster fighter matches, member stays the copy and fails the get_IsOwn test
            // below.
            if (!member->get_IsOwn()) {
                for (const std::shared_ptr<OwnedUnitModel>& unit : Roster()) {
                    if (unit && unit->get_IsOwn() && unit->get_InstanceId() == listed->get_InstanceId()) {
                        member = unit;
                        break;
                    }
                }
            }
            if (!member->get_CanFight() || !member->get_IsOwn()) {
                // Sends the bare request, not ResetAllTeams, so the local slots and links stay as
                // they are. The exception is what tells the caller.
                SendResetAllTeams([] {}, [](const std::string&) {});
                throw std::runtime_error(kNotOwnFighter);
            }
            const auto& item = member->get_Data();
            // The inventory item's id comes first; the model's own id serves when there is no
            // item.
            payload.OwnInstanceIds.push_back(item ? item->InstanceId : member->get_InstanceId());
            continue;
        }
        const std::shared_ptr<OwnedUnitModel>& member = listed;
        // Any second fighter of another owner is refused, even when both belong to the same
        // friend.
        if (payload.FriendId) throw std::runtime_error(kTooManyBorrowed);
        payload.FriendId = member->get_OwnerId();
    }
    return payload;
}

Json TeamService::ToJson(const TeamPayload& payload) {
    Json json = Json::object();
    json[teams::kOwnInstanceIds] = payload.OwnInstanceIds;
    // Without a borrowed fighter the key is still written, with null as its value.
    json[teams::kFriendId] = payload.FriendId ? Json(*payload.FriendId) : Json(nullptr);
    return json;
}

void TeamService::ResetTeam(int mode, DoneCallback onDone, ErrorCallback onError) {
    // Called for its range check: an invalid mode throws here, before a request goes out.
    GetSlot(mode);
    SendResetTeam(mode,
                  WhileAlive(*this,
                             [this, mode, onDone] {
                                 // Local state changes only after the server has confirmed. The
                                 // copies' health must be handed back before Clear empties the
                                 // slot.
                                 FighterTeamSlot& slot = GetSlot(mode);
                                 ReturnMembersToRoster(slot.get_Members().get(), Roster());
                                 slot.Clear();
                                 if (onDone) onDone();
                             }),
                  std::move(onError));
}

void TeamService::ReturnMembersToRoster(const Members* members,
                                        const std::vector<std::shared_ptr<OwnedUnitModel>>& roster) {
    if (!members) return;
    for (const std::shared_ptr<OwnedUnitModel>& member : *members) {
        // An entry that is null or not a team copy is logged and skipped, so the remaining members
        // are still handed back.
        if (!member || !member->get_IsOtherPlayers()) {
            platform::Debug::LogError(kNotACopy + (member ? member->get_InstanceId() : std::string("null")));
            continue;
        }
        for (const std::shared_ptr<OwnedUnitModel>& unit : roster) {
            if (!unit) continue;
            const auto& item = unit->get_Data();
            // A copy whose id matches no roster fighter changes nothing. On a match the link goes,
            // the health is copied (40 of 100 on the copy becomes 40 of 100 on the owned fighter)
            // and the search ends.
            if ((item ? item->InstanceId : unit->get_InstanceId()) != member->get_InstanceId()) continue;
            unit->ClearLink();
            unit->SetHealth(member->get_Hp(), member->get_MaxHp());
            break;
        }
    }
}

// Clears the link of every roster fighter but, unlike ResetTeam, does not copy hit points back.
// Slots and links stay untouched when the request fails.
void TeamService::ResetAllTeams(DoneCallback onDone, ErrorCallback onError) {
    SendResetAllTeams(WhileAlive(*this,
                                 [this, onDone] {
                                     CreateEmptySlots();
                                     for (const auto& unit : Roster()) {
                                         if (unit) unit->ClearLink();
                                     }
                                     if (onDone) onDone();
                                 }),
                      std::move(onError));
}

// The order of the checks decides which box appears: a fighter that cannot fight and is also
// linked gets only the first message.
bool TeamService::ValidateTeam(const Members& entries) const {
    bool borrowedSeen = false;
    for (const std::shared_ptr<OwnedUnitModel>& entry : entries) {
        if (!entry) {
            system_dialog::Show(kEmptySlotTitle, kEmptySlotMessage, kButtonText);
            return false;
        }
        if (!entry->get_CanFight()) {
            system_dialog::Show(kCannotFightTitle, kCannotFightMessage, kButtonText);
            return false;
        }
        if (!entry->get_IsOwn() && !entry->get_IsBorrowed()) {
            system_dialog::ShowError(kInvalidFighterMessage);
            return false;
        }
        if (entry->get_IsLinked()) {
            system_dialog::Show(kInTeamTitle, kInTeamMessage, kButtonText);
            return false;
        }
        // The first borrowed fighter sets the flag, and the second one ends the check.
        if (entry->get_IsBorrowed()) {
            if (borrowedSeen) {
                system_dialog::Show(kOneBorrowedTitle, kOneBorrowedMessage, kButtonText);
                return false;
            }
            borrowedSeen = true;
        }
    }
    return true;
}

void TeamService::SendLoadTeams(std::function<void(const TeamsResponse&)> onLoaded, ErrorCallback onError) {
    if (!transport_) {
        if (onError) onError(kNoTransport);
        return;
    }
    ApiService::Send(
        *transport_, kLoadFunction, nullptr,
        [onLoaded](const Json& result) {
            // An answer without "modes" is a failed load, not a stop of the load chain.
            if (!result.is_object() || !result.contains("modes") || result["modes"].is_null())
                throw std::runtime_error(kNoModes);
            // A "modes" value of another kind skips the fighter check and is left to the reader.
            // The check has to run on the raw JSON, because defaults would hide what is missing
            // after Read.
            if (result["modes"].is_object()) {
                for (const auto& [mode, team] : result["modes"].items()) CheckTeam(team);
            }
            const TeamsResponse response = platform::backend::RecordJson::Read<TeamsResponse>(result);
            if (onLoaded) onLoaded(response);
        },
        std::move(onError), LoadPolicy());
}

void TeamService::SendSaveTeam(const TeamPayload& payload, int mode,
                               std::function<void(const ServerTeamRecord&)> onSaved, ErrorCallback onError) {
    if (!transport_) {
        if (onError) onError(kNoTransport);
        return;
    }
    Json parameter = Json::object();
    parameter[teams::kPayload] = ToJson(payload);
    parameter[teams::kMode] = mode;
    ApiService::Send(
        *transport_, kSaveFunction, std::move(parameter),
        [onSaved](const Json& result) {
            // Here the result is the team record itself, not a map under "modes".
            CheckTeam(result);
            const ServerTeamRecord record = platform::backend::RecordJson::Read<ServerTeamRecord>(result);
            if (onSaved) onSaved(record);
        },
        std::move(onError), SavePolicy());
}

void TeamService::SendResetTeam(int mode, DoneCallback onDone, ErrorCallback onError) {
    if (!transport_) {
        if (onError) onError(kNoTransport);
        return;
    }
    Json parameter = Json::object();
    parameter[teams::kMode] = mode;
    // The content of the reply is not read; its arrival is what releases the slot in ResetTeam.
    ApiService::Send(
        *transport_, kResetFunction, std::move(parameter),
        [onDone](const Json&) {
            if (onDone) onDone();
        },
        std::move(onError), ResetPolicy());
}

// Changes nothing locally. ResetAllTeams adds the local cleanup, while BuildTeamPayload calls this
// directly.
void TeamService::SendResetAllTeams(DoneCallback onDone, ErrorCallback onError) {
    if (!transport_) {
        if (onError) onError(kNoTransport);
        return;
    }
    ApiService::Send(
        *transport_, kResetAllFunction, nullptr,
        [onDone](const Json&) {
            if (onDone) onDone();
        },
        std::move(onError), ResetAllPolicy());
}

// The policy is built on the first call and lives until the program ends, so the returned
// reference stays valid while a request holds it. The three methods below work alike.
const RetryPolicy& TeamService::LoadPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& TeamService::SavePolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& TeamService::ResetPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& TeamService::ResetAllPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
