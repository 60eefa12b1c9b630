/*
 * Runs a list of sequences one at a time, with an index that is -1 when idle and otherwise names
 * the current entry. After Start, either Update or FixedUpdate, chosen by the update mode, checks
 * for the end of the current sequence and moves on. The list is public and can change between
 * calls, so the index is tested against its size before use.
 */
#include "game/battle_fx/sequencer/sequence_playlist.h"

#include <string>

#include "platform/core/debug.h"
#include "platform/core/type_registry.h"

void SequencePlaylist::Start() {
    if (initAllOnStart) {
        for (const auto& sequence : sequences) {
            if (sequence) sequence->Init();
        }
    }
    if (playOnStart) Play(0);
}

void SequencePlaylist::Play(int index) {
    if (index < 0 || index >= static_cast<int>(sequences.size())) {
        platform::Debug::LogError("SequencePlaylist: no sequence at index " + std::to_string(index) + " of " +
                                  std::to_string(sequences.size()));
        return;
    }
    if (currentIndex_ >= 0 && currentIndex_ < static_cast<int>(sequences.size())) {
        if (CutsceneSequence* current = sequences[static_cast<std::size_t>(currentIndex_)].get())
            current->Pause();
    }
    // Set before the null check, so an empty entry becomes current and CheckAdvance steps over it
    // on a later update.
    currentIndex_ = index;
    CutsceneSequence* sequence = sequences[static_cast<std::size_t>(index)].get();
    if (!sequence) return;
    // The playlist's mode replaces the sequence's own, so both advance in the same kind of update.
    sequence->SetUpdateMode(updateMode);
    // Also covers playing the current index again, which restarts it.
    if (!sequence->IsStopped()) sequence->Stop(false);
    sequence->Play();
}

void SequencePlaylist::Stop(bool reset) {
    for (const auto& sequence : sequences) {
        if (sequence) sequence->Stop(reset);
    }
}

void SequencePlaylist::Update() {
    if (updateMode != SequenceUpdateMode::Fixed) CheckAdvance();
}

void SequencePlaylist::FixedUpdate() {
    if (updateMode == SequenceUpdateMode::Fixed) CheckAdvance();
}

void SequencePlaylist::CheckAdvance() {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(sequences.size())) return;
    const CutsceneSequence* current = sequences[static_cast<std::size_t>(currentIndex_)].get();
    if (current && !current->IsFinished()) return;
    const int next = currentIndex_ + 1;
    if (next < static_cast<int>(sequences.size())) {
        Play(next);
    } else {
        // No wrap-around: after index 2 of three entries, next is 3 and the playlist goes idle.
        currentIndex_ = -1;
    }
}

void SequencePlaylist::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequencePlaylist>("SequencePlaylist")
        .base<platform::Behaviour>()
        .field("sequences", &SequencePlaylist::sequences)
        .field("initAllOnStart", &SequencePlaylist::initAllOnStart)
        .field("playOnStart", &SequencePlaylist::playOnStart)
        .field("updateMode", &SequencePlaylist::updateMode);
}
