#pragma once

// Plays several sequences one after another: each update it checks whether the current one has
// finished and plays the next.

#include <vector>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/framework/base_behaviour.h"

class SequencePlaylist : public BaseBehaviour {
public:
    std::vector<platform::Ref<CutsceneSequence>> sequences;
    bool initAllOnStart = true;
    bool playOnStart = true;
    SequenceUpdateMode updateMode = SequenceUpdateMode::Normal;

    int CurrentIndex() const { return currentIndex_; }
    bool IsPlaying() const { return currentIndex_ >= 0; }
    void Play() { Play(0); }
    // An index outside the list is logged and changes nothing.
    void Play(int index);
    void Stop(bool reset);
    void CheckAdvance();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    int currentIndex_ = -1;
};
