#pragma once

// Shows its text on its comment track's display while it runs.

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/math/color.h"

class SequenceCommentTrack;
namespace platform {
class Text;
}

class CommentEvent : public SequenceEventBase {
public:
    std::string text = SequencerNames::kCommentDefault;
    platform::Color color{0.15f, 0.6f, 0.95f, 0.8f};

    std::string GetLabel() const override { return text; }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnFinish() override { Clear(); }
    void OnStop() override { Clear(); }

private:
    // The display of its comment track; null (logged once) on another track kind.
    platform::Text* Display();
    void Clear();

    bool reportedWrongTrack_ = false;
};
