/*
 * A coroutine advances currentFrame_ once per interval and writes the matching cell offset into
 * the chosen textures. Setup derives the grid values and rewinds the count, and must run before
 * stepping; Start and each later enable see to that. playing_ asks the coroutine to go on, while
 * routineRunning_ tells whether one exists, so that two never step the same state.
 */
#include "game/debug/effects/flipbook_animator.h"

#include <string_view>

#include "game/debug/effects/effect_names.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/render/projector.h"
#include "platform/render/renderer.h"

void FlipbookAnimator::Start() {
    FindTarget();
    Setup();
    started_ = true;
    playing_ = true;
    StartRoutine();
}

void FlipbookAnimator::OnEnable() {
    // The first enable comes before Start, which does the set-up.
    if (!started_) return;
    Setup();
    playing_ = true;
    StartRoutine();
}

void FlipbookAnimator::OnDisable() {
    playing_ = false;
    StopAllCoroutines();
    // A stopped coroutine never reaches its own last line, so the flag is cleared here; otherwise
    // StartRoutine would refuse to run after the next enable.
    routineRunning_ = false;
}

// Resumes without rewinding: a one-shot that has shown all its frames stays finished until Setup
// resets stepsDone_. If a paused routine has not woken yet, it simply carries on.
void FlipbookAnimator::Play() {
    playing_ = true;
    StartRoutine();
}

void FlipbookAnimator::SetMaterial(const platform::Ref<platform::Material>& material) {
    projectorMaterial_ = material;
    Setup();
}

void FlipbookAnimator::StartRoutine() {
    if (routineRunning_ || !gameObject().activeInHierarchy()) return;
    StartCoroutine(Run());
}

// A renderer on the object wins over a projector, whose material is then not looked up.
void FlipbookAnimator::FindTarget() {
    renderer_ = GetComponent<platform::Renderer>();
    if (renderer_) return;
    const platform::Ref<platform::Projector> projector = GetComponent<platform::Projector>();
    if (!projector) return;
    projectorMaterial_ = projector->instanceMaterial();
}

// A material given to SetMaterial takes precedence over the renderer's; setting null returns to
// the renderer.
platform::Ref<platform::Material> FlipbookAnimator::Target() const {
    if (projectorMaterial_) return projectorMaterial_;
    return renderer_ ? renderer_->material() : nullptr;
}

// In a 4 x 4 grid, frame 5 is column 1 of row 1 and gives (0.25, 0.75). Row 0 gives a y of 1,
// which a repeating texture shows as 0.
platform::Vector2 FlipbookAnimator::CellOffset(const int frame) const {
    const int column = frame % columns;
    const int row = frame / columns;
    return {static_cast<float>(column) / static_cast<float>(columns),
            1.0f - static_cast<float>(row) / static_cast<float>(rows)};
}

void FlipbookAnimator::Show(platform::Material& material, const platform::Vector2& offset) const {
    material.SetTextureOffset(effect_names::kFirstTexture, offset);
    if (secondProperty) material.SetTextureOffset(effect_names::kSecondTexture, offset);
    if (thirdProperty) material.SetTextureOffset(effect_names::kThirdTexture, offset);
    if (fourthProperty) material.SetTextureOffset(effect_names::kFourthTexture, offset);
}

// Rows, columns and framesPerSecond must not be zero, since all three are divisors here or in the
// stepping.
void FlipbookAnimator::Setup() {
    frameInterval_ = 1.0f / framesPerSecond;
    frameCount_ = columns * rows;
    stepsDone_ = 0;
    // With 4 columns this is 3, so the first forward step shows frame 4 and a 16-step one-shot
    // ends on frame 3 again.
    currentFrame_ = columns - 1;
    startFrame = randomStart ? platform::Random::Range(0, frameCount_) : startFrame % frameCount_;
    tile_ = tileSize == platform::Vector2{}
                ? platform::Vector2{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)}
                : tileSize;
    const auto place = [this](platform::Material& material, const platform::Vector2& offset) {
        material.SetTextureScale(effect_names::kFirstTexture, tile_);
        if (secondProperty) material.SetTextureScale(effect_names::kSecondTexture, tile_);
        if (thirdProperty) material.SetTextureScale(effect_names::kThirdTexture, tile_);
        if (fourthProperty) material.SetTextureScale(effect_names::kFourthTexture, tile_);
        Show(material, offset);
    };
    if (!materials.empty()) {
        for (const platform::Ref<platform::Material>& material : materials)
            if (material) place(*material, {});
        return;
    }
    if (const platform::Ref<platform::Material> target = Target()) place(*target, CellOffset(currentFrame_));
}

void FlipbookAnimator::Step() {
    // Returns before counting, so without a material a one-shot never finishes and keeps waiting
    // for one.
    if (!renderer_ && !projectorMaterial_ && materials.empty()) return;
    ++stepsDone_;
    if (reverse) {
        // No wrap: negative frames show the cells backwards through the texture's repeat.
        --currentFrame_;
    } else {
        currentFrame_ = currentFrame_ + 1 >= frameCount_ ? 0 : currentFrame_ + 1;
    }
    if (!materials.empty()) {
        for (std::size_t i = 0; i < materials.size(); ++i) {
            if (!materials[i]) continue;
            // Spreads the list over the grid: at frame 5 with startFrame 3, material 0 shows frame
            // 8 and material 1 frame 11.
            const int frame = (currentFrame_ + startFrame * static_cast<int>(i + 1)) % frameCount_;
            Show(*materials[i], CellOffset(frame));
        }
        return;
    }
    // Here startFrame counts only when it was drawn at random. The sum may pass the last frame and
    // relies on the texture repeating: in a 4 x 4 grid, 25 looks like 9.
    const int frame = currentFrame_ + (randomStart ? startFrame : 0);
    if (const platform::Ref<platform::Material> target = Target()) Show(*target, CellOffset(frame));
}

platform::Routine FlipbookAnimator::Run() {
    routineRunning_ = true;
    // A pause ends the routine at its next wake-up; Play starts a new one.
    while (playing_) {
        if (loop || stepsDone_ != frameCount_) Step();
        // Checked after the step, so a one-shot ends on its last frame without one more wait.
        if (!loop && stepsDone_ == frameCount_) break;
        co_await platform::WaitForSeconds(frameInterval_);
    }
    routineRunning_ = false;
}
