#pragma once

// Puts the owner on its anchor (and, when asked, under it) on trigger; its stop gives back the
// owner's parent and local values.

#include <optional>

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "game/battle_fx/sequencer/transform_snapshot.h"

class AnchorEvent : public SequenceEventBase {
public:
    platform::Ref<platform::Transform> anchor;
    bool setParent = true;

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override { snapshot_.reset(); }
    void OnTrigger(float timeSinceStart) override;
    void OnStop() override;

private:
    std::optional<TransformSnapshot> snapshot_;
};
