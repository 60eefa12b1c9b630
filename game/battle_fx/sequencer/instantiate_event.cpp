/*
 * Creates a copy of a prefab when the event triggers and removes that copy when the event stops.
 * OnTrigger leaves the copy in instance_, which OnStop reads and then empties, so a trigger that
 * was refused gives the stop nothing new to remove.
 */
#include "game/battle_fx/sequencer/instantiate_event.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/transform.h"

void InstantiateEvent::OnTrigger(float) {
    if (!prefab) {
        platform::Debug::LogError("InstantiateEvent '" + gameObject().name() + "': no prefab to instantiate");
        return;
    }
    // A prefab holding this event would copy itself again with every copy that plays.
    for (const platform::Transform* t = &transform(); t; t = t->parent()) {
        // The event's own object is compared first, then each parent up to the root, so a prefab
        // that is a distant ancestor is refused as well.
        if (&t->gameObject() == prefab.get()) {
            platform::Debug::LogError("InstantiateEvent '" + gameObject().name() +
                                      "': the prefab contains the event itself");
            return;
        }
    }
    instance_ = platform::Object::Instantiate(prefab);
}

void InstantiateEvent::OnStop() {
    if (!instance_) return;
    // Scrubbing outside play cannot wait for the end of a frame.
    if (platform::Application::isPlaying()) {
        platform::Object::Destroy(instance_);
    } else {
        platform::Object::DestroyImmediate(instance_);
    }
    // Emptied so that a second stop returns early instead of destroying the same copy again.
    instance_ = nullptr;
}

void InstantiateEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<InstantiateEvent>("InstantiateEvent").base<SequenceEventBase>();
    builder.field("prefab", &InstantiateEvent::prefab);
    SequenceEventAttribute::Mark(builder, "Game Object/Instantiate");
}
