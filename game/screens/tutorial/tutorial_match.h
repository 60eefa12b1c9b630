#pragma once
// The match the tutorial's battle tasks act on: the game manager's controllers when they hold a first
// player entry; null otherwise (the caller logs its own line).
class BattlePlayerControllers;

BattlePlayerControllers* FindTutorialMatch();
