/*
 * Stages one fighter model and keeps it turning. Show sends the request to the preview service,
 * OnRecordReady keeps the record that comes back and subscribes to its spawn event, and
 * OnModelAttached puts the model under the holder. Update turns the holder once a record is there,
 * and OnDestroy unsubscribes before it releases the preview.
 */
#include "game/boot/fighter_showcase.h"

#include "game/framework/debug_log.h"
#include "game/screens/shared/viewer_anchor.h"
#include "game/services/battle_entry_record.h"
#include "game/services/fighter_preview_service.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"

namespace {

// Add and Remove both get their callback from here, so the removal names the same object and
// method as the subscription.
BattleEntryRecord::Event::Callback AttachedHandler(FighterShowcase& showcase) {
    return BattleEntryRecord::Event::Callback(&showcase, &FighterShowcase::OnModelAttached);
}

}  // namespace

void FighterShowcase::Enter() {
    if (!animator) return;
    animator->SetBool(kEnteredBool, true);
    animator->SetTrigger(kEnterTrigger);
}

void FighterShowcase::Show() {
    if (animator) animator->SetTrigger(kShowTrigger);
    DebugLog::Log(kShowing);
    if (stageObject) stageObject->SetActive(true);
    FighterPreviewService* const preview = FighterPreviewService::get_Instance();
    if (!preview) return;
    // The length of the holder's position: (3, 0, 4) gives 5, and no holder gives 0.
    const float distance = holder ? holder->transform().position().magnitude() : 0.0f;
    // The answer may come after this component is gone; the callback then finds the reference
    // empty and does nothing.
    const platform::Ref<FighterShowcase> self(this);
    preview->ShowFighter(owner_ ? owner_->get_ShowcaseUnit() : nullptr, anchor_, distance, 0.0f, {},
                         kShowcaseMode, [self](const std::shared_ptr<BattleEntryRecord>& record) {
                             if (self) self->OnRecordReady(record);
                         });
}

void FighterShowcase::OnRecordReady(const std::shared_ptr<BattleEntryRecord>& record) {
    record_ = record;
    if (animator) animator->SetTrigger(kReadyTrigger);
    if (record) record->OnSpawned.Add(AttachedHandler(*this));
}

void FighterShowcase::OnModelAttached(BattleEntryRecord& record) {
    if (owner_) owner_->OnShowcaseModelPlaced();
    if (record.Result && holder) record.Result->transform().SetParent(&holder->transform(), false);
}

void FighterShowcase::Detach(BattleEntryRecord& record) {
    record.OnSpawned.Remove(AttachedHandler(*this));
}

void FighterShowcase::Update() {
    if (!record_ || !holder) return;
    platform::Transform& turned = holder->transform();
    // Scaled by frame time, so the speed does not depend on the frame rate: 90 degrees per second
    // over 0.1 s turns 9 degrees.
    turned.setRotation(turned.rotation() * platform::Quaternion::AngleAxis(
                                               turnSpeed * platform::Time::deltaTime(), {0.0f, 1.0f, 0.0f}));
}

void FighterShowcase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // The record may outlive this component: it must not call back into it.
    if (record_) Detach(*record_);
    ClearPreview();
}

void FighterShowcase::ClearPreview() {
    FighterPreviewService* const preview = FighterPreviewService::get_Instance();
    if (!preview) return;
    // A request of a showcase that is going away must not start a preview after the release.
    preview->CancelPending();
    preview->ClearAndReload([] {});
}
