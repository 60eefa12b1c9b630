#pragma once

// Makes a copy of its prefab on trigger; the copy lives until the event stops.

#include "game/battle_fx/sequencer/sequence_event_base.h"

class InstantiateEvent : public SequenceEventBase {
public:
    platform::Ref<platform::GameObject> prefab;

    platform::GameObject* Instance() const { return instance_.get(); }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnStop() override;

private:
    platform::Ref<platform::GameObject> instance_;
};
