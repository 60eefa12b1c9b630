#pragma once

// Sets the owner's active state on trigger (and, when asked, the opposite on its last frame); its
// stop gives back the state saved when it was first initialised.

#include "game/battle_fx/sequencer/sequence_event_base.h"

class SetActiveEvent : public SequenceEventBase {
public:
    bool active = true;
    bool oppositeAtEnd = true;

    bool SavedState() const { return savedState_; }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnTrigger(float timeSinceStart) override;
    void OnFinish() override;
    void OnStop() override;

private:
    bool savedState_ = false;
    platform::Ref<platform::GameObject> target_;
};
