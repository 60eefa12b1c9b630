/*
 * Turns the sound kind into a cue name and plays that name through the shared sound manager.
 */
#include "game/services/ui_sound_behaviour.h"

#include "game/services/sound_manager.h"

void UISoundBehaviour::ResolveCue() {
    if (soundKind == 0) {
        cue.clear();
    } else if (soundKind >= 1 && soundKind <= 10) {
        // Kinds count from 1 and the table from 0, so kind 3 takes entry 2, "UI_Select".
        cue = kKindCues[soundKind - 1];
    } else if (soundKind == kCustomKind) {
        cue = customCue;
    }
}

void UISoundBehaviour::PlaySound() const {
    if (const platform::Ref<SoundManager> manager = SoundManager::get_Instance()) manager->PlayCue(cue);
}
