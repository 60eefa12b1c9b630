/*
 * Animates the versus cover: a random line fades in, ghost portraits grow while they fade out, and
 * a canvas group fades the whole cover in or out. Earlier tweens on an object are cancelled before
 * a new alpha tween starts there. A closing fade ends in one completion step that hides the view,
 * switches off the overlay panel and runs the stored callback, so that callback has to be set
 * before the fade ends.
 */
#include "game/screens/home/versus_panel.h"

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/data/master_data_store.h"
#include "game/data/tip_definition.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/screens/home/versus_names.h"
#include "game/ui/global_overlay.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* kNoCloseTime = "VersusPanel: no closing fade time under ";

// A graphic's alpha tweened on its object; earlier tweens there are cancelled first.
void FadeGraphic(platform::Graphic& graphic, float to, float seconds) {
    platform::Tween::Cancel(graphic.gameObject());
    graphic.TweenAlpha(to, seconds);
}

}  // namespace

// Fills the table that ShowRandomText picks from; while the table is empty, that method hides the
// line.
void VersusPanel::Bind(platform::Ref<platform::Object> model) {
    model_ = std::move(model);
    TextTable = MasterDataStore::Instance().Tips.Values();
}

void VersusPanel::ShowRandomText(bool show) {
    platform::Text* label = TextLabel.get();
    if (!label) return;
    // The pick answers none for an empty table: then there is no line to show.
    std::shared_ptr<TipDefinition> entry;
    // The registered random source makes the pick when there is one; otherwise an index is drawn
    // from the shared range, but only for a table with entries.
    if (show) {
        RandomSource* const random = ServiceLocator::Find<RandomSource>();
        entry = random ? random->Pick(TextTable)
                       : (TextTable.empty() ? nullptr
                                            : TextTable[static_cast<std::size_t>(RandomSource::RangeShared(
                                                  0, static_cast<int>(TextTable.size())))]);
    }
    if (!entry) {
        label->gameObject().SetActive(false);
        return;
    }
    label->gameObject().SetActive(true);
    label->setText(entry->Text);
    // The tween starts from the label's current alpha, so it is set to 0 first; otherwise a line
    // shown before would already be opaque and would not fade in.
    platform::Color color = label->color();
    color.a = 0.0f;
    label->setColor(color);
    FadeGraphic(*label, 1.0f, TextFadeTime);
}

void VersusPanel::SetViewsVisible(bool visible) {
    if (LeftView) LeftView->gameObject().SetActive(visible);
    if (RightView) RightView->gameObject().SetActive(visible);
}

void VersusPanel::CopyPortraits(const platform::Image* left, const platform::Image* right) {
    const auto copy = [this](const platform::Ref<platform::Image>& ghost, const platform::Image* portrait) {
        if (!ghost) return;
        ghost->setEnabled(portrait != nullptr);
        if (portrait) PlayGhost(*ghost, *portrait);
    };
    copy(LeftGhost, left);
    copy(RightGhost, right);
}

// Resets alpha and scale first, so a replay starts from the same state. With the default values
// the ghost goes from alpha 0.3 to 0 while its scale grows from 1 to 1.5, both over 1.5 seconds.
void VersusPanel::PlayGhost(platform::Image& ghost, const platform::Image& portrait) {
    ghost.setSprite(portrait.sprite());
    platform::Color color = ghost.color();
    color.a = kGhostStartAlpha;
    ghost.setColor(color);
    ghost.transform().setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    // The fade has to start before the scaling: FadeGraphic cancels the tweens on the ghost's
    // object, which would take a scale tween started earlier with it.
    FadeGraphic(ghost, 0.0f, GhostTime);
    platform::Tween::Scale(ghost.transform(), GhostScale, GhostTime);
}

void VersusPanel::RestartSequence() {
    if (!Sequence) return;
    Sequence->Stop(true);
    Sequence->Play(0.0f);
}

void VersusPanel::PlayFade(bool open) {
    platform::CanvasGroup* group = Group.get();
    float seconds = FadeInTime;
    // Closing takes its duration from the game parameter. If that is absent or has no values, an
    // error is logged and FadeInTime, 0.3 seconds by default, is used instead.
    if (!open) {
        const auto parameter = MasterDataStore::Instance().GameParameters.TryGet(VersusNames::kCloseFadeParameter);
        if (parameter && !parameter->get_Values().empty()) {
            seconds = parameter->GetFirst();
        } else {
            DebugLog::LogError(std::string(kNoCloseTime) + VersusNames::kCloseFadeParameter);
        }
        // Sent as the closing fade begins, not when it ends, so listeners react while the cover is
        // still fading.
        MessageHub::Broadcast<int>(VersusNames::kBackdropEvent, VersusNames::kNoBackdrop);
    }
    // With no group there is nothing to fade. Closing still has to finish at once, or the view
    // would stay on the stack and the stored callback would not run.
    if (!group) {
        if (!open) OnCloseFaded();
        return;
    }
    group->alpha = open ? 0.0f : 1.0f;
    platform::Tween::Cancel(group->gameObject());
    platform::Ref<VersusPanel> self(this);
    group->TweenAlpha(open ? 1.0f : 0.0f, seconds)
        .setEase(FadeEase)
        .setOnComplete([self, open] {
            // The completion handler is attached to both fades, but only closing has work left to
            // do. The panel is tested because it may be gone by the time the tween ends.
            if (self && !open) self->OnCloseFaded();
        });
}

// The callback comes last, so it runs after the view stack and the overlay have been told to hide.
void VersusPanel::OnCloseFaded() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) stack->Hide(VersusNames::kViewName);
    if (const platform::Ref<GlobalOverlay> overlay = GlobalOverlay::get_Instance()) overlay->SetPanelVisible(false);
    if (onClosed_) onClosed_();
}
