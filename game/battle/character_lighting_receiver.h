#pragma once
// The lighting receiver on a fighter model. A least form until the fighter rendering lands: Bind keeps
// the player the model's lighting follows.
#include "platform/core/behaviour.h"

class CharacterLightingReceiver : public platform::Behaviour {
public:
    void Bind(int player) {
        player_ = player;
        ++binds_;
    }
    int get_Player() const { return player_; }
    int get_Binds() const { return binds_; }

private:
    int player_ = -1;
    int binds_ = 0;
};
