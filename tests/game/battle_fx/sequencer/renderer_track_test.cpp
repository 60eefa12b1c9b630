// Renderer tracks and their events: one shared property block per owner, cleared once per frame and
// handed to the renderer by every track; sprite colours set directly.
#include <memory>

#include "game/battle_fx/sequencer/renderer_events.h"
#include "game/battle_fx/sequencer/sequence_renderer_track.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "game/battle_fx/sequencer/shared_property_block.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::Color;
using platform::Ref;

// Two different property names let a test see one property in a block while the other is gone.
constexpr const char* kTint = "_Tint";
constexpr const char* kGlow = "_Glow";

class RendererTrackTest : public SequencerTest {
protected:
    // Evaluates the sequence at a frame directly, without a tick, so the expected values depend on
    // the frame number alone.
    void At(int frame) { sequence->SetCurrentFrame(frame); }
    // Adds an event whose progress is the plain fraction of its range that has passed. The default
    // tweens run from white with alpha 0 to alpha 1, and from 0 to 1 for a float, so frame 15 of a
    // 0 to 60 colour event gives alpha 0.25.
    template <class E>
    Ref<E> Linear(SequenceTrack& track, int start, int end, const char* property) {
        Ref<E> event = AddEvent<E>(track, start, end);
        event->tween.easingType = EasingType::Linear;
        event->propertyName = property;
        return event;
    }
    // Looks the block up by the actor's instance id, the key under which the tracks on that actor
    // share it.
    SharedPropertyBlock& Holder() { return SharedPropertyBlock::Get(actor->GetInstanceID()); }
};

TEST_F(RendererTrackTest, TwoTracksOnOneOwnerHandOverOneBlockCarryingBoth) {
    Ref<platform::MeshRenderer> renderer = actor->AddComponent<platform::MeshRenderer>();
    Ref<SequenceRendererTrack> colours = AddTrack<SequenceRendererTrack>();
    Ref<SequenceRendererTrack> floats = AddTrack<SequenceRendererTrack>();
    Linear<RendererTweenColorEvent>(*colours, 0, 60, kTint);
    Linear<RendererTweenFloatEvent>(*floats, 0, 30, kGlow);
    sequence->Play(0.0f);
    EXPECT_EQ(colours->Block(), floats->Block());
    At(15);
    // The block is cleared for frame 15 and remembers that number, so the second track to run adds
    // its value instead of clearing again. A second clearing would wipe what the first track
    // wrote.
    EXPECT_EQ(Holder().LastClearedFrame(), 15);
    EXPECT_EQ(renderer->propertyBlock().GetColor(kTint), (Color{1.0f, 1.0f, 1.0f, 0.25f}));
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat(kGlow), 0.5f);
    // The end frame still belongs to the event: 30 / 30 gives the full value 1.
    At(30);
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat(kGlow), 1.0f);
    At(31);  // the float event has ended: its property is gone from the block
    // The tint event lasts until frame 60, so its colour is written again after this frame's
    // clearing.
    EXPECT_TRUE(renderer->propertyBlock().Has(kTint));
    EXPECT_FALSE(renderer->propertyBlock().Has(kGlow));
}

TEST_F(RendererTrackTest, StoppingATrackHandsOverAnEmptyBlockEvenWhenNoEventRan) {
    Ref<platform::MeshRenderer> renderer = actor->AddComponent<platform::MeshRenderer>();
    Ref<SequenceRendererTrack> track = AddTrack<SequenceRendererTrack>();
    // The event starts at frame 100 and the test stays at the beginning, so no event writes to the
    // block.
    AddEvent<RendererTweenFloatEvent>(*track, 100, 120);
    sequence->Init();
    // A leftover value is planted by hand, both in the shared block and on the renderer. The stop
    // has to hand over an emptied block; emptying the shared one alone would leave the renderer
    // with its old value.
    Holder().Block().SetFloat(kGlow, 3.0f);
    renderer->SetPropertyBlock(Holder().Block());
    sequence->Stop(false);
    sequence->Play(0.0f);
    sequence->Stop(false);
    EXPECT_TRUE(renderer->propertyBlock().isEmpty());
}

TEST_F(RendererTrackTest, ASpriteTakesItsColourDirectlyAndGetsTheSavedOneBackOnStop) {
    Ref<platform::SpriteRenderer> sprite = actor->AddComponent<platform::SpriteRenderer>();
    // This colour is unlike those the tween produces, so the last check can tell a restored colour
    // from a tweened one.
    sprite->setColor({0.1f, 0.2f, 0.3f, 1.0f});
    Ref<SequenceRendererTrack> track = AddTrack<SequenceRendererTrack>();
    Linear<RendererTweenColorEvent>(*track, 0, 60, kTint);
    // The second track checks that a float event on a sprite leaves the renderer's property block
    // empty.
    Linear<RendererTweenFloatEvent>(*AddTrack<SequenceRendererTrack>(), 0, 60, kGlow);
    sequence->Play(0.0f);
    // A sprite track has no shared block, since the colour goes straight to the sprite. At frame
    // 30 of 60 that is alpha 0.5.
    EXPECT_EQ(track->Block(), nullptr);
    At(30);
    EXPECT_EQ(sprite->color(), (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_TRUE(sprite->propertyBlock().isEmpty());
    // The saved colour comes back even on a stop without reset.
    sequence->Stop(false);
    EXPECT_EQ(sprite->color(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

TEST_F(RendererTrackTest, ALineRendererTakesTheColourInItsSharedMaterial) {
    Ref<platform::LineRenderer> line = actor->AddComponent<platform::LineRenderer>();
    Ref<platform::Material> material = platform::Material::Create(platform::Shader::Find("Standard"));
    line->setSharedMaterial(material);
    Linear<RendererTweenColorEvent>(*AddTrack<SequenceRendererTrack>(), 0, 60, kTint);
    sequence->Play(0.0f);
    // On the last frame alpha is 60 / 60 = 1. The colour is read back from the material under the
    // event's property name, and the renderer's own block must not carry it as well.
    At(60);
    EXPECT_EQ(material->GetColor(kTint), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(line->propertyBlock().Has(kTint));
}

TEST_F(RendererTrackTest, ATextureIsSetForTheFramesOfItsEvent) {
    Ref<platform::MeshRenderer> renderer = actor->AddComponent<platform::MeshRenderer>();
    Ref<RendererSetTextureEvent> event =
        AddEvent<RendererSetTextureEvent>(*AddTrack<SequenceRendererTrack>(), 0, 10);
    event->propertyName = "_Mask";
    // The unique_ptr owns the texture until the test body ends; the event is given a Ref to it.
    const auto mask = std::make_unique<platform::Texture2D>(2, 2, "mask");
    event->texture = Ref<platform::Texture2D>(mask.get());
    sequence->Play(0.0f);
    At(5);
    EXPECT_EQ(renderer->propertyBlock().GetTexture("_Mask"), event->texture.get());
    // A range of 0 to 10 includes frame 10, so the texture is still handed over here.
    At(10);
    EXPECT_EQ(renderer->propertyBlock().GetTexture("_Mask"), event->texture.get());
    At(11);  // past the event: the texture is gone from the block
    EXPECT_FALSE(renderer->propertyBlock().Has("_Mask"));
}

TEST_F(RendererTrackTest, ARendererEventOnAnotherTrackKindDoesNothingAndLogsOnce) {
    Ref<platform::MeshRenderer> renderer = actor->AddComponent<platform::MeshRenderer>();
    Ref<SequenceTrack> plain = AddTrack();
    Linear<RendererTweenColorEvent>(*plain, 0, 60, kTint);
    // Capturing starts before the first Play and the sequence is played twice, so a message for
    // every play or every evaluated frame would push the count above 1.
    platform::testing::LogCapture log;
    sequence->Play(0.0f);
    At(30);
    sequence->Stop(false);
    sequence->Play(0.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(renderer->propertyBlock().isEmpty());
}

TEST_F(RendererTrackTest, DefaultsNameTheirProperties) {
    // The factory builds the event without a track, so these checks see the defaults of the event
    // kind itself. The numbers expected from events made by Linear depend on the same default
    // tweens.
    Ref<RendererTweenColorEvent> colour =
        SequenceEventBase::Create<RendererTweenColorEvent>(FrameRange{0, 10});
    Ref<RendererTweenFloatEvent> number =
        SequenceEventBase::Create<RendererTweenFloatEvent>(FrameRange{0, 10});
    EXPECT_EQ(colour->propertyName, SequencerNames::kRendererColorProperty);
    EXPECT_EQ(colour->tween.From(), (Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(number->propertyName, SequencerNames::kRendererFloatProperty);
    EXPECT_FLOAT_EQ(number->tween.To(), 1.0f);
}

}  // namespace
}  // namespace sequencer_test
