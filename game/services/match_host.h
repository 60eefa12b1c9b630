#pragma once
// What the services ask of the game manager (the battle layer, above them): the match controllers of
// the coming or running battle, and starting and ending a battle. The game manager implements it and
// is found through the service locator.
#include <functional>
#include <memory>

class BattlePlayerControllers;

class IMatchHost {
public:
    using Callback = std::function<void()>;

    virtual ~IMatchHost() = default;
    virtual const std::shared_ptr<BattlePlayerControllers>& get_PlayerControllers() const = 0;
    virtual void set_PlayerControllers(std::shared_ptr<BattlePlayerControllers> controllers) = 0;
    // The flags: hide the views; unused.
    virtual void StartBattle(bool hideViews, bool unused, Callback callback) = 0;
    // The flags: play the menu music and show the menu; unused. The callback runs once it ended.
    virtual void EndBattle(bool playMenu, bool unused, Callback callback) = 0;
};
