/*
 * One event clears the stage for its whole track at initialisation, and from then on each event
 * toggles just its own camera. An event with no camera assigned does nothing and shows the none
 * label.
 */
#include "game/battle_fx/sequencer/camera_manager_event.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequence_track.h"

std::string CameraManagerEvent::GetLabel() const {
    const platform::Camera* shown = camera.get();
    return shown ? shown->gameObject().name() : std::string(SequencerNames::kNoneLabel);
}

void CameraManagerEvent::OnInit() {
    const SequenceTrack* track = Track();
    // Only the event that reports itself first walks the track, so the cameras are switched off in
    // one pass instead of once per event, and an event without a track skips the walk.
    if (!IsFirstEvent() || !track) return;
    // Other kinds on the same track are authored by mistake; their objects are left alone.
    for (const auto& event : track->Events()) {
        const auto* other = dynamic_cast<const CameraManagerEvent*>(event.get());
        if (other && other->camera) other->camera->gameObject().SetActive(false);
    }
}

void CameraManagerEvent::OnTrigger(float) {
    if (camera) camera->gameObject().SetActive(true);
}

void CameraManagerEvent::OnStop() {
    if (camera) camera->gameObject().SetActive(false);
}

void CameraManagerEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<CameraManagerEvent>("CameraManagerEvent").base<SequenceEventBase>();
    builder.field("camera", &CameraManagerEvent::camera);
    SequenceEventAttribute::Mark(builder, "Camera/Camera Manager");
}
