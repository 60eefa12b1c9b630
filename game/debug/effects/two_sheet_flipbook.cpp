/*
 * Steps a texture offset over a grid of frames, first on the renderer's initial material and then
 * on secondMaterial. Awake fixes the period and the first grid, OnEnable starts the Play
 * coroutine, and each of its steps advances frame_ and lets Show turn it into an offset. The
 * secondSheet_ flag selects the grid Show divides by, while played_ against frameCount_ decides
 * when a sheet has ended.
 */
#include "game/debug/effects/two_sheet_flipbook.h"

#include "game/debug/effects/effect_names.h"
#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

// Looked up on each call, so after the switch the scale and offsets reach the new material.
platform::Ref<platform::Material> TwoSheetFlipbook::Material() const {
    const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>();
    return renderer ? renderer->material() : nullptr;
}

void TwoSheetFlipbook::Awake() {
    // The rate is read only here, so a later change to framesPerSecond does not alter the pace.
    period_ = 1.0f / framesPerSecond;
    SetUpSheet(firstRows, firstColumns);
}

void TwoSheetFlipbook::SetUpSheet(int rows, int columns) {
    frameCount_ = rows * columns;
    // On a first sheet of 4 by 4, frame_ becomes 3 and the first step in Play makes it 4: row 1,
    // column 0, offset (0, 0.75).
    frame_ += columns - 1;
    const platform::Ref<platform::Material> material = Material();
    if (!material) return;
    const platform::Vector2 scale{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    material->SetTextureScale(effect_names::kFirstTexture, scale);
    if (driveSecondTexture) material->SetTextureScale(effect_names::kSecondTexture, scale);
}

void TwoSheetFlipbook::OnEnable() {
    // Set before the coroutine starts, because its loop tests the flag. played_ is kept while
    // disabled, so enabling again resumes the count.
    running_ = true;
    StartCoroutine(Play());
}

void TwoSheetFlipbook::Show() {
    const int columns = secondSheet_ ? secondColumns : firstColumns;
    const int rows = secondSheet_ ? secondRows : firstRows;
    const int row = frame_ / columns;
    // The fraction of frame over columns is the column's offset: frame 6 of 4 columns gives 1.5 -
    // 1 = 0.5.
    const platform::Vector2 offset{static_cast<float>(frame_) / static_cast<float>(columns) - static_cast<float>(row),
                                   1.0f - static_cast<float>(row) / static_cast<float>(rows)};
    const platform::Ref<platform::Material> material = Material();
    if (!material) return;
    material->SetTextureOffset(effect_names::kFirstTexture, offset);
    if (driveSecondTexture) material->SetTextureOffset(effect_names::kSecondTexture, offset);
}

platform::Routine TwoSheetFlipbook::Play() {
    // The second sheet counts its own frames from the switch, so it plays once and the flipbook stops.
    while (running_ && played_ != frameCount_) {
        ++played_;
        frame_ = frame_ + 1 >= frameCount_ ? 0 : frame_ + 1;
        Show();
        if (played_ == frameCount_ && !secondSheet_) {
            secondSheet_ = true;
            // The material must be swapped before SetUpSheet, which writes the tiling scale to
            // whatever material the renderer has then.
            if (const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>())
                renderer->setMaterial(secondMaterial);
            played_ = 0;
            SetUpSheet(secondRows, secondColumns);
        }
        co_await platform::WaitForSeconds(period_);
    }
}
