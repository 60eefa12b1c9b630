/*
 * Finds the opponent under attack or finished in the observable list, and rebuilds the defending
 * team from saved JSON. LoadDefenceTeam starts with a new team, adds the owned fighters the text
 * names, and lets FillUp add more from the player's fighters.
 */
#include "game/data/dojo_state.h"

#include "game/data/bounded_json.h"
#include "game/data/i_challenge_team_source.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/backend/record_json.h"

using platform::backend::RecordJson;

std::shared_ptr<DojoOpponentModel> DojoState::GetActiveOpponent() const {
    // The local shared pointer keeps the list alive during the walk, even if Opponents is given
    // another one.
    const OpponentList list = Opponents.get_Value();
    if (!list) return nullptr;
    for (const auto& opponent : *list) {
        if (opponent && opponent->IsInProgress) return opponent;
    }
    return nullptr;
}

std::shared_ptr<DojoOpponentModel> DojoState::GetFinishedOpponent() const {
    const OpponentList list = Opponents.get_Value();
    if (!list) return nullptr;
    for (const auto& opponent : *list) {
        if (opponent && opponent->Finished->get_Value()) return opponent;
    }
    return nullptr;
}

std::shared_ptr<DojoTeam> DojoState::LoadDefenceTeam(const std::string& teamJson,
                                                     const DojoTeam::Members& playerFighters) {
    DefenceTeam = std::make_shared<DojoTeam>();
    if (!teamJson.empty()) {
        try {
            // Reading finishes before the first member is added, so a text that cannot be read
            // leaves the team empty for FillUp.
            const auto record = RecordJson::Read<DojoRecord>(BoundedJson::Parse(teamJson));
            for (const FighterRecord& fighter : record.fighters) {
                for (const auto& own : playerFighters) {
                    const auto& item = own ? own->get_InventoryInstance() : nullptr;
                    // The first owned fighter of that product is taken; a saved product the player
                    // does not own is skipped.
                    if (item && item->get_ItemId() == fighter.productid) {
                        DefenceTeam->get_Members().push_back(own);
                        break;
                    }
                }
            }
        } catch (const std::exception& e) {
            DebugLog::Log(std::string(kBadTeamText) + e.what());
        }
    }
    DefenceTeam->FillUp(playerFighters);
    // Ready is set last, so whoever reacts to it finds DefenceTeam already filled.
    if (IChallengeTeamSource* challenges = ServiceLocator::Find<IChallengeTeamSource>())
        challenges->get_Ready().set_Value(true);
    return DefenceTeam;
}
