#pragma once
// The end of a battle to the server: the game manager's battle-result call is the API service's
// FinishBattle, resolved when the call is made (the service registered then).
class GameManager;

class BattleResultWiring {
public:
    static constexpr const char* kNoManager = "BattleResultWiring: no game manager; battles are not reported";

    BattleResultWiring() = delete;

    static void Connect(GameManager& manager);
    // The registered game manager; false (with one warning) when there is none.
    static bool ConnectRegistered();
};
