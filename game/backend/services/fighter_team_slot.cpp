/*
 * Fills a slot from a server line-up: it marks the slot as server-backed, links owned fighters to
 * their line-up copies by instance id and then stores the list.
 */
#include "game/backend/services/fighter_team_slot.h"

#include "game/data/owned_unit_model.h"

void FighterTeamSlot::ApplyServerTeam(std::shared_ptr<Members> members, int mode, const Members& owned,
                                      std::string teamId) {
    IsFromServer = true;
    TeamId = std::move(teamId);
    if (members) {
        for (const std::shared_ptr<OwnedUnitModel>& member : *members) {
            if (!member) continue;
            for (const std::shared_ptr<OwnedUnitModel>& unit : owned) {
                if (unit && unit->get_InstanceId() == member->get_InstanceId()) {
                    unit->SetLink(mode, member);
                    break;
                }
            }
        }
    }
    // Moved only now, because the loop above reads the list; a null list leaves the slot without
    // members.
    MemberList = std::move(members);
}
