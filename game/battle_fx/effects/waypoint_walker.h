#pragma once
// A stage prop that patrols the children of a named waypoint object in turn and chases its target while
// a ray toward the target meets the chased object. Without waypoints it warns once and stays still.
#include <memory>
#include <vector>

#include "game/framework/state.h"
#include "game/framework/state_machine.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace platform {
class TypeRegistry;
}

class WaypointWalker;

class WaypointPatrolState : public State<WaypointWalker*> {
public:
    float arrivalDistance = 1.0f;
    float speed = 5.0f;
    int get_Index() const { return index_; }

    void Enter() override;
    void CheckTransitions() override;
    void Execute(float deltaTime) override;

private:
    int index_ = 0;
};

class WaypointChaseState : public State<WaypointWalker*> {
public:
    float speed = 8.0f;

    void Enter() override;
    void CheckTransitions() override;
    void Execute(float deltaTime) override;
};

class WaypointWalker : public platform::Behaviour {
public:
    static constexpr const char* kWaypointObject = "Waypoints";
    static constexpr const char* kChasedObject = "Player";
    static constexpr const char* kPatrolEntered = "WaypointWalker: patrolling";
    static constexpr const char* kChaseEntered = "WaypointWalker: chasing";
    static constexpr const char* kNoWaypoints = "WaypointWalker: no waypoints, the walker stays still";

    platform::Ref<platform::Transform> target;
    std::vector<platform::Vector3> waypoints;

    static void RegisterType(platform::TypeRegistry& registry);

    // Whether a ray from the walker toward the target meets the chased object first.
    bool SeesTarget() const;
    // Turns toward the point and moves toward it by the step along the normalised direction.
    void MoveToward(const platform::Vector3& point, float step);
    StateMachine<WaypointWalker*>* machine() const { return machine_.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<StateMachine<WaypointWalker*>> machine_;
};
