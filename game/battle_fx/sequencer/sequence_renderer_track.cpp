/*
 * Gathers the property changes of a track's events in a block shared per owner object and hands it
 * to the renderer after each walk, in play and editor alike. Init chooses the block; a sprite
 * renderer gets none, which turns clearing and handing over into no-ops.
 */
#include "game/battle_fx/sequencer/sequence_renderer_track.h"

#include "game/battle_fx/sequencer/shared_property_block.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {
constexpr int kNoOwner = -1;
}

void SequenceRendererTrack::Init() {
    platform::Transform* owner = Owner();
    renderer_ = owner ? owner->gameObject().GetComponent<platform::Renderer>() : nullptr;
    if (dynamic_cast<platform::SpriteRenderer*>(renderer_.get())) {
        holder_ = nullptr;
    } else {
        holder_ = &SharedPropertyBlock::Get(owner ? owner->gameObject().GetInstanceID() : kNoOwner);
    }
    SequenceTrack::Init();
}

platform::MaterialPropertyBlock* SequenceRendererTrack::Block() const {
    return holder_ ? &holder_->Block() : nullptr;
}

void SequenceRendererTrack::ClearFor(int frame) {
    // Tracks on one object share the block, so only the first to reach a frame clears it; a second
    // track at frame 12 keeps what the first wrote.
    if (holder_ && holder_->LastClearedFrame() != frame) holder_->Clear(frame);
}

void SequenceRendererTrack::HandOver() {
    if (holder_ && renderer_) renderer_->SetPropertyBlock(holder_->Block());
}

void SequenceRendererTrack::UpdateEvents(int frame, float time) {
    ClearFor(frame);
    SequenceTrack::UpdateEvents(frame, time);
    HandOver();
}

void SequenceRendererTrack::UpdateEventsEditor(int frame, float time) {
    ClearFor(frame);
    SequenceTrack::UpdateEventsEditor(frame, time);
    HandOver();
}

void SequenceRendererTrack::Stop() {
    SequenceTrack::Stop();
    if (!holder_) return;
    // Comes after the base Stop, so values written while stopping are dropped too and the renderer
    // receives an empty block.
    holder_->Block().Clear();
    HandOver();
}

void SequenceRendererTrack::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceRendererTrack>("SequenceRendererTrack").base<SequenceTrack>();
}
