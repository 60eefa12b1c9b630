/*
 * Animates renderer properties, mostly through a property block taken from the event's track at
 * init. OnUpdateEvent turns the time into a progress and hands it to SetValueAt, where each event
 * writes its own property. The colour event also holds the renderer itself, because sprites and
 * lines take their colour by another way than the block. Without a renderer track the block stays
 * empty and nothing is written to it.
 */
#include "game/battle_fx/sequencer/renderer_events.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequence_renderer_track.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/debug.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {
// Handed to Mark by the registrations below; RendererTrack() casts to the type of the same name.
constexpr const char* kRendererTrack = "SequenceRendererTrack";
}

SequenceRendererTrack* RendererEvent::RendererTrack() {
    auto* track = dynamic_cast<SequenceRendererTrack*>(Track());
    // Logged once per event, however often init runs.
    if (!track && !reportedWrongTrack_) {
        platform::Debug::LogError(gameObject().name() + SequencerNames::kRendererEventOffTrack);
        reportedWrongTrack_ = true;
    }
    return track;
}

void RendererEvent::OnInit() {
    SequenceRendererTrack* track = RendererTrack();
    block_ = track ? track->Block() : nullptr;
}

void RendererEvent::OnUpdateEvent(float timeSinceStart) {
    const float length = LengthTime();
    // An event of zero length goes straight to the end value; otherwise 0.5 s into 2 s gives 0.25.
    SetValueAt(length > 0.0f ? timeSinceStart / length : 1.0f);
}

void RendererEvent::OnStop() {
    // Empties the whole block, not just the property this event wrote.
    if (block_) block_->Clear();
}

void RendererTweenColorEvent::SetDefaultValues() {
    // Only an empty name is filled in, so a property chosen earlier survives a reset of the
    // defaults.
    if (propertyName.empty()) propertyName = SequencerNames::kRendererColorProperty;
    tween = TweenColor({1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
}

void RendererTweenColorEvent::OnInit() {
    // The base call has to stay: it fetches block_ and reports a wrong track, which is why the
    // cast below can fail silently.
    RendererEvent::OnInit();
    SequenceRendererTrack* track = dynamic_cast<SequenceRendererTrack*>(Track());
    renderer_ = track ? track->GetRenderer() : nullptr;
    if (auto* sprite = dynamic_cast<platform::SpriteRenderer*>(renderer_.get()))
        savedSpriteColor_ = sprite->color();
}

// The kind of renderer decides where the colour goes: a sprite takes it directly, a line through
// its shared material, and any other renderer through the block. For a line, whatever else uses
// that material changes colour with it.
void RendererTweenColorEvent::SetValueAt(float t) {
    platform::Renderer* renderer = renderer_.get();
    if (!renderer) return;
    const platform::Color value = tween.Evaluate(t);
    if (auto* sprite = dynamic_cast<platform::SpriteRenderer*>(renderer)) {
        sprite->setColor(value);
    } else if (dynamic_cast<platform::LineRenderer*>(renderer)) {
        if (platform::Material* material = renderer->sharedMaterial().get())
            material->SetColor(propertyName, value);
    } else if (block_) {
        block_->SetColor(propertyName, value);
    }
}

void RendererTweenColorEvent::OnStop() {
    if (auto* sprite = dynamic_cast<platform::SpriteRenderer*>(renderer_.get())) {
        sprite->setColor(savedSpriteColor_);
        return;
    }
    // Only a sprite's colour was saved at init. The others get the tween's value at progress 0,
    // which with the default tween is white with an alpha of 0.
    SetValueAt(0.0f);
}

void RendererTweenColorEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<RendererTweenColorEvent>("RendererTweenColorEvent").base<SequenceEventBase>();
    builder.field<std::string>("propertyName", &RendererTweenColorEvent::propertyName)
        .field("tween", &RendererTweenColorEvent::tween);
    SequenceEventAttribute::Mark(builder, "Renderer/Tween Color", kRendererTrack);
}

void RendererTweenFloatEvent::SetDefaultValues() {
    if (propertyName.empty()) propertyName = SequencerNames::kRendererFloatProperty;
    tween = TweenFloat(0.0f, 1.0f);
}

// Writes to the block whatever the kind of renderer, unlike the colour event.
void RendererTweenFloatEvent::SetValueAt(float t) {
    if (block_) block_->SetFloat(propertyName, tween.Evaluate(t));
}

void RendererTweenFloatEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<RendererTweenFloatEvent>("RendererTweenFloatEvent").base<SequenceEventBase>();
    builder.field<std::string>("propertyName", &RendererTweenFloatEvent::propertyName)
        .field("tween", &RendererTweenFloatEvent::tween);
    SequenceEventAttribute::Mark(builder, "Renderer/Tween Float", kRendererTrack);
}

// The progress is ignored, so every update writes the same texture. With no texture set, the block
// keeps what it has.
void RendererSetTextureEvent::SetValueAt(float) {
    if (texture && block_) block_->SetTexture(propertyName, texture.get());
}

void RendererSetTextureEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<RendererSetTextureEvent>("RendererSetTextureEvent").base<SequenceEventBase>();
    builder.field<std::string>("propertyName", &RendererSetTextureEvent::propertyName)
        .field("texture", &RendererSetTextureEvent::texture);
    SequenceEventAttribute::Mark(builder, "Renderer/Set Texture", kRendererTrack);
}
