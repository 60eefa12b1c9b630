/*
 * Drives the reward reveal from opening the view to closing it. OpenDialog shows the view and
 * passes in the callback and summary; SetSummary fades the overlay in, and StartReveal then runs
 * the reveal scene, which reports back through a step callback and an item callback. Start builds
 * the scene objects and leaves them inactive, and Close deactivates them again instead of
 * destroying them. The continue button's listener lasts from StartReveal until Close.
 */
#include "game/ui/menu_scene_behaviour.h"

#include "game/backend/reward_summary.h"
#include "game/framework/component_lookup.h"
#include "game/framework/message_hub.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/services/sound_manager.h"
#include "game/ui/bound_view.h"
#include "game/ui/fade_toggle_view.h"
#include "game/ui/global_overlay.h"
#include "game/ui/reward_reveal.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

// The reveal counts its top-level items: the summary holds something to reveal.
bool HasItems(const RewardSummary& summary) { return summary.HasAnyItem() || !summary.CatalogItems.empty(); }

platform::Ref<platform::Button> ContinueButton(const FadeToggleView& overlay) {
    return overlay.secondObject ? overlay.secondObject->GetComponent<platform::Button>() : nullptr;
}

}  // namespace

void MenuSceneBehaviour::OpenDialog(std::shared_ptr<RewardSummary> summary, ClosedCallback onClosed) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    // The values travel in the lambda because the screen is known only once the view is shown; a
    // null object or one without this component ends it quietly.
    stack->ShowKeepingOthers(kViewName, [summary = std::move(summary),
                                         onClosed = std::move(onClosed)](platform::GameObject* shown) {
        const platform::Ref<MenuSceneBehaviour> screen =
            shown ? shown->GetComponent<MenuSceneBehaviour>() : nullptr;
        if (!screen) return;
        // Set before SetSummary, so the close callback is in place by the time a reveal can start.
        screen->OnClosed = onClosed;
        screen->SetSummary(summary);
    });
}

void MenuSceneBehaviour::Awake() {
    Model = std::make_shared<ScreenModel>();
    Overlay = GetComponent<FadeToggleView>();
}

void MenuSceneBehaviour::Start() {
    ViewController::Start();
    if (CloseButton)
        CloseButton->AddListener([self = platform::Ref<MenuSceneBehaviour>(this)] {
            if (self) self->Close();
        });
    // An existing reveal instance means the set-up has run; without an overlay there are no
    // prefabs to build from.
    if (!Overlay || revealObject_) return;
    Overlay->Bind(Model);
    if (Overlay->firstPrefab) {
        revealObject_ = platform::Object::Instantiate(Overlay->firstPrefab);
        // A borrowed pointer to a component found through the instance, so it relies on
        // revealObject_ staying alive; it is null if no reveal is found.
        reveal_ = ComponentLookup::Find<IRewardReveal>(*revealObject_);
        if (reveal_) {
            reveal_->SetStepCallback([this](int step) { OnRevealStep(step); });
            const platform::Ref<platform::Behaviour> mode = reveal_->GetModeBehaviour();
            if (mode) ModeBehaviourSwitch::get_Instance()->Register(0, mode);
        }
        revealObject_->SetActive(false);
    }
    if (Overlay->secondPrefab) {
        secondObject_ = platform::Object::Instantiate(Overlay->secondPrefab);
        secondObject_->SetActive(false);
    }
}

void MenuSceneBehaviour::OnEnter(const bool changed) {
    ViewController::OnEnter(changed);
    if (!Overlay) return;
    Overlay->HideAll();
    // Activated after HideAll and fully transparent, so the overlay is ready for a fade-in without
    // showing at once.
    if (Overlay->canvasGroup) {
        Overlay->canvasGroup->gameObject().SetActive(true);
        Overlay->canvasGroup->alpha = 0.0f;
    }
}

void MenuSceneBehaviour::OnExit(const bool changed) {
    ViewController::OnExit(changed);
    SoundManager::PlayBgm(kMenuMusic);
}

void MenuSceneBehaviour::SetSummary(std::shared_ptr<RewardSummary> summary) {
    summary_ = std::move(summary);
    // The summary is kept even when it holds no items; the fade and the reveal are then skipped.
    if (!summary_ || !HasItems(*summary_) || !Overlay) return;
    Overlay->Fade(true, [self = platform::Ref<MenuSceneBehaviour>(this)] {
        if (self) self->StartReveal();
    });
}

void MenuSceneBehaviour::StartReveal() {
    if (!reveal_ || !revealObject_) return;
    revealObject_->SetActive(true);
    // Prepare hands over the item callback and the summary before Begin starts the reveal; the
    // object is already active by then.
    reveal_->Prepare(
        this, [this](const std::vector<RewardItem>& items) { ShowRevealedItems(items); }, summary_);
    reveal_->Begin();
    if (const platform::Ref<GlobalOverlay> global = GlobalOverlay::get_Instance()) global->SetPanelVisible(false);
    platform::Component& controller = reveal_->RevealComponent();
    controller.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    controller.transform().setLocalRotation(platform::Quaternion::identity());
    if (Overlay) {
        if (const platform::Ref<platform::Button> button = ContinueButton(*Overlay)) {
            // Clearing first keeps a second reveal from leaving two continue listeners on the same
            // button.
            button->RemoveAllListeners();
            IRewardReveal* reveal = reveal_;
            button->AddListener([reveal] { reveal->OnContinueTapped(); });
        }
    }
}

void MenuSceneBehaviour::ShowCount(const RewardItem& item, const bool highlighted, const bool flag) {
    if (!Overlay || !Overlay->DetailPanel) return;
    RewardDetailPanel& panel = *Overlay->DetailPanel;
    if (panel.CounterText && reveal_) {
        const std::size_t total = reveal_->TopLevelCount();
        // Capping pending at the total keeps the unsigned subtraction from wrapping. With 5 items
        // and 2 pending the text is "3/5"; a pending count of 7 gives "0/5".
        const std::size_t pending = std::min(total, reveal_->PendingCount());
        panel.CounterText->gameObject().SetActive(true);
        panel.CounterText->setText(platform::Format(kCountFormat, {total - pending, total}));
    }
    panel.gameObject().SetActive(true);
    panel.ShowItem(item, highlighted, flag);
}

void MenuSceneBehaviour::ClearProps() {
    if (reveal_) reveal_->ClearStage();
    if (Overlay && Overlay->ListPanel) Overlay->ListPanel->Clear();
}

void MenuSceneBehaviour::ShowRevealedItems(const std::vector<RewardItem>& items) {
    if (!Overlay) return;
    Overlay->HideAll();
    if (Overlay->ListPanel) {
        Overlay->ListPanel->gameObject().SetActive(true);
        Overlay->ListPanel->Fill(items);
    }
}

void MenuSceneBehaviour::OnRevealStep(const int step) {
    // Step 1 fades the overlay out with no follow-up; other steps are ignored.
    if (step == 1 && Overlay) Overlay->Fade(false, nullptr);
}

// OnClosed comes last, after the view is hidden, the closed event sent and the global panel shown
// again, so the callback can move on from there.
void MenuSceneBehaviour::Close() {
    ClearProps();
    if (Overlay) {
        if (const platform::Ref<platform::Button> button = ContinueButton(*Overlay)) button->RemoveAllListeners();
    }
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) stack->Hide(kViewName);
    MessageHub::Broadcast(kClosedEvent);
    if (const platform::Ref<GlobalOverlay> global = GlobalOverlay::get_Instance()) global->SetPanelVisible(true);
    if (revealObject_) revealObject_->SetActive(false);
    if (secondObject_) secondObject_->SetActive(false);
    if (OnClosed) OnClosed();
}
