#pragma once

// Events of a renderer track that write a shader property into the owner's shared property block: a
// tweened colour, a tweened float, a texture. A sprite renderer's colour is set on the sprite; a line
// renderer's colour goes into its shared material (so it changes for every user of that material).

#include <string>

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "game/battle_fx/sequencer/sequencer_tween.h"
#include "platform/render/texture_2d.h"

class SequenceRendererTrack;
namespace platform {
class MaterialPropertyBlock;
class Renderer;
}  // namespace platform

class RendererEvent : public SequenceEventBase {
public:
    const std::string& PropertyName() const { return propertyName; }
    void SetPropertyName(std::string name) { propertyName = std::move(name); }
    // The value at normalised time t written into the block.
    virtual void SetValueAt(float t) = 0;

    std::string propertyName;

protected:
    void OnInit() override;
    void OnUpdateEvent(float timeSinceStart) override;
    void OnStop() override;

    // The renderer track holding the event; null (logged once) on a track of another kind.
    SequenceRendererTrack* RendererTrack();

    platform::MaterialPropertyBlock* block_ = nullptr;

private:
    bool reportedWrongTrack_ = false;
};

class RendererTweenColorEvent : public RendererEvent {
public:
    TweenColor tween;

    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnStop() override;

private:
    platform::Ref<platform::Renderer> renderer_;
    platform::Color savedSpriteColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

class RendererTweenFloatEvent : public RendererEvent {
public:
    TweenFloat tween;

    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);
};

class RendererSetTextureEvent : public RendererEvent {
public:
    platform::Ref<platform::Texture2D> texture;

    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);
};
