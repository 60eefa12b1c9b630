/*
 * Keeps the fighter on show as a unit plus a record of its placement, replaced together by a show
 * request and dropped together by a clear. The placed pointer owns nothing, so both paths null it
 * as they let go of the record.
 */
#include "game/services/fighter_preview_service.h"

#include "game/framework/service_locator.h"

FighterPreviewService* FighterPreviewService::get_Instance() {
    return ServiceLocator::Find<FighterPreviewService>();
}

void FighterPreviewService::ShowFighter(std::shared_ptr<OwnedUnitModel> unit,
                                        const platform::Ref<platform::Component>& anchor, float distance,
                                        float angle, const platform::Vector3& offset, std::int32_t mode,
                                        RecordCallback callback) {
    current_ = unit;
    record_ = std::make_shared<BattleEntryRecord>();
    record_->Unit = std::move(unit);
    record_->Marker = anchor;
    record_->CameraDistance = distance;
    record_->CameraAngle = angle;
    record_->CameraOffset = offset;
    record_->Mode = mode;
    placed_ = nullptr;
    // Keep the record alive while the callback runs.
    const std::shared_ptr<BattleEntryRecord> record = record_;
    if (callback) callback(*record);
}

void FighterPreviewService::ClearAndReload(std::function<void()> callback) {
    current_.reset();
    record_.reset();
    placed_ = nullptr;
    // Runs last, so a callback that calls ShowFighter again does not have its new fighter wiped.
    if (callback) callback();
}
