#include "presentation/battle_voice_director.h"

namespace BattleVoiceDirector {

void updateVoiceDirector(PlayerCharacter* /*fighter0*/, PlayerCharacter* /*fighter1*/) {}

}  // namespace BattleVoiceDirector
