#pragma once

// A track of renderer events on the owner's renderer. Each frame it empties the owner's shared
// property block (once per frame number, whichever renderer track comes first), lets its events write
// into it, and hands it to the renderer. Sprite renderers take their colour directly and get no block.

#include "game/battle_fx/sequencer/sequence_track.h"

class SharedPropertyBlock;
namespace platform {
class MaterialPropertyBlock;
class Renderer;
}  // namespace platform

class SequenceRendererTrack : public SequenceTrack {
public:
    void Init() override;
    void Stop() override;
    void UpdateEvents(int frame, float time) override;
    void UpdateEventsEditor(int frame, float time) override;

    // Null for sprite renderers.
    platform::MaterialPropertyBlock* Block() const;
    platform::Renderer* GetRenderer() const { return renderer_.get(); }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    void ClearFor(int frame);
    void HandOver();

    SharedPropertyBlock* holder_ = nullptr;
    platform::Ref<platform::Renderer> renderer_;
};
