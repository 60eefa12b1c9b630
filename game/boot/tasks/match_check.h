#pragma once
// The match the battle tasks act on: the game manager's controllers when they have a first player
// entry; otherwise null, after one error line.
class BattlePlayerControllers;

namespace BootTasks {

BattlePlayerControllers* CheckedMatch();

}  // namespace BootTasks
