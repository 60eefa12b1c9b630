#pragma once

// A dojo team: fighters up to the team size of the game parameters.

#include <memory>
#include <string>
#include <vector>

#include "game/data/owned_unit_model.h"

class DojoTeam {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;

    static constexpr const char* kTeamSizeKey = "DojoTeamSize";

    // The game parameter truncated toward zero; 0 when the parameter is missing.
    static int GetTeamSize();

    // The server's id of the defending team; empty until one was saved or loaded.
    const std::string& get_Id() const { return id_; }
    void set_Id(std::string id) { id_ = std::move(id); }

    const Members& get_Members() const { return members_; }
    Members& get_Members() { return members_; }
    void set_Members(Members members) { members_ = std::move(members); }
    // Nothing when the fighter is a member already or the team is full.
    void AddMember(const std::shared_ptr<OwnedUnitModel>& fighter);
    // Adds the player's fighters from the index of the current member count, skipping fighter ids that are
    // already in the team, until the team is full.
    void FillUp(const Members& playerFighters);
    bool Contains(const OwnedUnitModel* fighter) const;
    // The members' power, each at its level.
    int GetTeamPower() const { return OwnedUnitModel::GetTeamPower(members_); }

private:
    std::string id_;
    Members members_;
};
