/*
 * Replaces the battle stage by tearing the old one down before the new asset is requested and its
 * floor plane registered for hit checks. setStage() drives the sequence: release(), then the
 * handle load, then buildFloor(). The manager's id of the floor group ties the two ends together,
 * since release() needs it to unregister what buildFloor() added.
 */
#include "presentation/stage_model_controller.h"

#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_plane.h"

StageModelController::StageModelController() = default;

StageModelController::~StageModelController() {
    release();
}

void StageModelController::setStage(int32_t id) {
    // With stage 3 held and 5 pending, a negative id releases 3 and loads 5; with nothing pending
    // it leaves no stage.
    if (id < 0) {
        // release forgets the pending stage, so it is read first.
        const int32_t pending = pendingStageId_;
        release();
        if (pending < 0) return;
        id = pending;
    } else if (id == stageId_) {
        pendingStageId_ = kNoStage;
        return;
    } else {
        release();
    }
    pendingStageId_ = kNoStage;
    handle_.load(id);
    stageId_ = id;
    buildFloor();
}

void StageModelController::buildFloor() {
    // The group goes first: it may still be registered and must leave the manager before its
    // shape goes.
    floorGroup_.reset();
    floor_ = std::make_unique<CHitPlane>();
    floor_->setNormal(0.0f, 1.0f, 0.0f);
    floorGroup_ = std::make_unique<CHitGroup>(false);
    floorGroup_->addShape(floor_.get());
    floorGroup_->setType(CHitGroup::kStageFloor);
    // Without a manager the id stays -1, and release() then skips the unregistering.
    floorGroupId_ = -1;
    if (HitCheckManager* hits = HitCheckManager::getInstance())
        floorGroupId_ = static_cast<int32_t>(hits->addStageGroup(floorGroup_.get()));
}

void StageModelController::release() {
    handle_.reset();
    stageId_ = kNoStage;
    pendingStageId_ = kNoStage;
    if (floorGroupId_ != -1) {
        HitCheckManager* hits = HitCheckManager::getInstance();
        // The manager may hold another group under this id by now, or none; only our own floor may
        // be removed.
        if (hits && hits->findGroup(static_cast<uint32_t>(floorGroupId_)) == floorGroup_.get())
            hits->removeGroup(static_cast<uint32_t>(floorGroupId_));
        floorGroupId_ = -1;
    }
    floorGroup_.reset();
    floor_.reset();
}

bool StageModelController::isLoaded() const {
    return stageId_ >= 0 && handle_.isReady();
}
