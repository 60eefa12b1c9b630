#pragma once
// The per-frame voice handling of both fighters: which voice and sound events the host plays for
// what each fighter did this frame. Fighters post no voice codes yet, so a frame queues nothing.
class PlayerCharacter;

namespace BattleVoiceDirector {

// Once per battle frame, player 0's fighter first.
void updateVoiceDirector(PlayerCharacter* fighter0, PlayerCharacter* fighter1);

}  // namespace BattleVoiceDirector
