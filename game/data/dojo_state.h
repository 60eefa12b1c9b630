#pragma once

// The dojo mode's state: the opponents on offer and the player's defending team.

#include <memory>
#include <string>
#include <vector>

#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_team.h"
#include "game/framework/observable_value.h"

class DojoState {
public:
    using OpponentList = std::shared_ptr<std::vector<std::shared_ptr<DojoOpponentModel>>>;

    static constexpr const char* kBadTeamText = "DojoState: the defending team cannot be read: ";

    ObservableValue<OpponentList>& get_Opponents() { return Opponents; }
    void set_Opponents(OpponentList opponents) { Opponents.set_Value(std::move(opponents)); }
    // The first opponent under attack, or null.
    std::shared_ptr<DojoOpponentModel> GetActiveOpponent() const;
    // The first opponent whose finished flag holds true, or null.
    std::shared_ptr<DojoOpponentModel> GetFinishedOpponent() const;
    // The team text's fighters by product id, then filled up from the player's fighters.
    std::shared_ptr<DojoTeam> LoadDefenceTeam(const std::string& teamJson,
                                              const DojoTeam::Members& playerFighters);

    ObservableValue<OpponentList> Opponents;
    std::shared_ptr<DojoTeam> DefenceTeam;
};
