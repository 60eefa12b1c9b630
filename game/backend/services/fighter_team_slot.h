#pragma once
// The fighter line-up of one game mode. A line-up the server holds ties each of the player's own
// fighters in it to the line-up's copy, so the owned fighter shows the copy's hit points.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OwnedUnitModel;

class FighterTeamSlot {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;

    const std::optional<std::string>& get_TeamId() const { return TeamId; }
    void set_TeamId(std::optional<std::string> id) { TeamId = std::move(id); }
    const std::shared_ptr<Members>& get_Members() const { return MemberList; }
    void set_Members(std::shared_ptr<Members> members) { MemberList = std::move(members); }
    bool get_IsFromServer() const { return IsFromServer; }
    void set_IsFromServer(bool fromServer) { IsFromServer = fromServer; }

    // A server-backed line-up keeps its members until it is cleared.
    void SetMembersIfLocal(std::shared_ptr<Members> members) {
        if (!IsFromServer) MemberList = std::move(members);
    }
    // Links every owned fighter (first by instance id) to its member under the mode, then keeps the list.
    void ApplyServerTeam(std::shared_ptr<Members> members, int mode, const Members& owned,
                         std::string teamId);
    // The team id stays: it names the record the slot was last filled from.
    void Clear() {
        MemberList.reset();
        IsFromServer = false;
    }

    std::optional<std::string> TeamId;
    std::shared_ptr<Members> MemberList;
    bool IsFromServer = false;
};
