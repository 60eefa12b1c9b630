#include "fighter/fighter_pair.h"

#include "core/flow/chronometer.h"
#include "fighter/player_character.h"
#include "fighter/player_status.h"
#include "presentation/event_sequence_player.h"

FighterPair::FighterPair(PlayerCharacter* a, PlayerCharacter* b, int32_t index, BattleCameraManager* cam)
    : first(a), second(b), localIndex(index), camera(cam) {}

void FighterPair::applyTimeStop() {
    ChronometerManager* clocks = ChronometerManager::getInstance();
    EventSequencePlayer* sequences = EventSequencePlayer::getInstance();
    const bool firstStops = first->getStatus()->checkStatus(PlayerStatus::kTimeStop);
    const bool secondStops = !firstStops && second->getStatus()->checkStatus(PlayerStatus::kTimeStop);
    int layout = ChronometerManager::kLayoutNormal;
    if (firstStops) layout = ChronometerManager::kLayoutPlayer0Alone;
    if (secondStops) layout = ChronometerManager::kLayoutPlayer1Alone;
    if (clocks) clocks->setLayout(layout);
    first->active = secondStops ? 0 : 1;
    second->active = firstStops ? 0 : 1;
    if (sequences) sequences->setMode(firstStops || secondStops, secondStops ? 1 : 0);
}

void FighterPair::step(int /*flag*/) {
    if (!first || !second) return;
    if (!timeStopLocked) applyTimeStop();

    const ChronometerManager* clocks = ChronometerManager::getInstance();
    const float speedFirst = clocks ? clocks->getSpeed(0) : 1.0f;
    const float speedSecond = clocks ? clocks->getSpeed(1) : 1.0f;
    elapsed += clocks ? clocks->getSpeed(ChronometerManager::kBattleSlot) : 1.0f;

    first->preUpdate(speedFirst);
    second->preUpdate(speedSecond);
    first->update(speedFirst);
    first->postUpdate();
    second->update(speedSecond);
    second->postUpdate();

    const auto& a = first->centrePosition;
    const auto& b = second->centrePosition;
    centre = {(a[0] + b[0]) * 0.5f, (a[1] + b[1]) * 0.5f, (a[2] + b[2]) * 0.5f, 1.0f};
}
