#pragma once
// The game manager as the menus below the battle layer reach it: ending a battle that may still run.
// The game manager implements it and is found through the service locator.
#include <functional>

class BattleSession {
public:
    virtual ~BattleSession() = default;

    // Leaves a running battle (nothing when none runs), then runs `done`.
    virtual void EndBattle(bool playMenu, bool unused, std::function<void()> done) = 0;
};
