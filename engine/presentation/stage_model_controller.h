#pragma once
// The battle stage: the host asset "s%03d" that the host shows, and the floor plane that the
// fighters stand on, registered with the hit-check manager as a stage group.
#include <cstdint>
#include <memory>

#include "presentation/engine_resource_handles.h"

class CHitGroup;
class CHitPlane;

class StageModelController {
public:
    static constexpr int32_t kNoStage = -1;

    StageModelController();
    // Releases the stage.
    ~StageModelController();
    StageModelController(const StageModelController&) = delete;
    StageModelController& operator=(const StageModelController&) = delete;

    // Requests the stage asset and builds its floor. The stage already held stays as it is; another
    // id releases it first; a negative id releases it and continues with a pending stage, if any.
    void setStage(int32_t id);
    // Gives the asset back, forgets both ids, unregisters and destroys the floor.
    void release();
    // The stage a later setStage with a negative id loads in place of the current one (a reload);
    // a negative id forgets it. Setting the current stage again forgets it too.
    void setPendingStage(int32_t id) { pendingStageId_ = id < 0 ? kNoStage : id; }
    // A stage was set and the host has answered with its asset.
    bool isLoaded() const;

    int32_t stageId() const { return stageId_; }
    int32_t pendingStageId() const { return pendingStageId_; }
    const StageResourceHandle& handle() const { return handle_; }
    const CHitGroup* floorGroup() const { return floorGroup_.get(); }
    // The hit-check manager's id of the floor group; -1 while not registered.
    int32_t floorGroupId() const { return floorGroupId_; }

    // Selects the stage buff; set by the battle from the match link.
    int32_t stageParam = -1;

private:
    void buildFloor();

    int32_t stageId_ = kNoStage;
    int32_t pendingStageId_ = kNoStage;
    StageResourceHandle handle_;
    // The group does not own the plane: both are owned here, the group destroyed first.
    std::unique_ptr<CHitPlane> floor_;
    std::unique_ptr<CHitGroup> floorGroup_;
    int32_t floorGroupId_ = -1;
};
