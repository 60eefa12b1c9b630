/*
 * Moves a walker with a two-state machine: patrol goes round a list of points, chase heads for the
 * target. Both states ask the same sight test in opposite senses, so losing sight leads back to
 * patrol, and both move through the walker's one movement method. The points are gathered once at
 * the start, and the machine exists only if there are some.
 */
#include "game/battle_fx/effects/waypoint_walker.h"

#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/math/ray.h"
#include "platform/render/collider.h"
#include "platform/render/physics.h"

void WaypointPatrolState::Enter() { DebugLog::Log(WaypointWalker::kPatrolEntered); }

void WaypointPatrolState::CheckTransitions() {
    if (owner()->SeesTarget()) machine().ChangeState<WaypointChaseState>();
}

void WaypointPatrolState::Execute(float deltaTime) {
    WaypointWalker& walker = *owner();
    const std::vector<platform::Vector3>& points = walker.waypoints;
    // The walker's list is public and can change after the start; an empty one would make the
    // modulo below divide by zero.
    if (points.empty()) return;
    // Brings the index back into range if the list has become shorter.
    if (index_ >= static_cast<int>(points.size())) index_ = 0;
    const platform::Vector3 position = walker.transform().position();
    // On arrival the index moves on before the step, so the walker turns to the next point in the
    // same update. With three points, index 2 becomes (2 + 1) % 3 = 0.
    if ((points[static_cast<std::size_t>(index_)] - position).magnitude() < arrivalDistance)
        index_ = (index_ + 1) % static_cast<int>(points.size());
    walker.MoveToward(points[static_cast<std::size_t>(index_)], speed * deltaTime);
}

void WaypointChaseState::Enter() { DebugLog::Log(WaypointWalker::kChaseEntered); }

void WaypointChaseState::CheckTransitions() {
    if (!owner()->SeesTarget()) machine().ChangeState<WaypointPatrolState>();
}

void WaypointChaseState::Execute(float deltaTime) {
    WaypointWalker& walker = *owner();
    // The target may be missing here, as the sight test is a separate call.
    if (walker.target) walker.MoveToward(walker.target->position(), speed * deltaTime);
}

void WaypointWalker::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<WaypointWalker>()) return;
    registry.add<WaypointWalker>("WaypointWalker").base<platform::Behaviour>().field("target", &WaypointWalker::target);
}

void WaypointWalker::Start() {
    if (const platform::Ref<platform::GameObject> root = platform::GameObject::Find(kWaypointObject)) {
        for (const platform::Ref<platform::Transform>& each :
             root->GetComponentsInChildren<platform::Transform>(true)) {
            // The search also returns the root's own transform, which is not a waypoint. Positions
            // are copied, so moving a child later does not alter the route.
            if (each.get() != &root->transform()) waypoints.push_back(each->position());
        }
    }
    if (waypoints.empty()) {
        DebugLog::LogWarning(kNoWaypoints);
        return;
    }
    // Without waypoints this is never reached, so such a walker does not chase either.
    machine_ = std::make_unique<StateMachine<WaypointWalker*>>(this, std::make_unique<WaypointPatrolState>());
    machine_->AddState(std::make_unique<WaypointChaseState>());
}

void WaypointWalker::Update() {
    if (machine_) machine_->Update(platform::Time::deltaTime());
}

bool WaypointWalker::SeesTarget() const {
    if (!target) return false;
    const platform::Vector3 from = transform().position();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(platform::Ray(from, target->position() - from), &hit)) return false;
    // Only the first thing hit counts: an obstacle in between hides the target. The name compared
    // is that of the object holding the collider.
    return hit.collider && hit.collider->gameObject().name() == kChasedObject;
}

void WaypointWalker::MoveToward(const platform::Vector3& point, float step) {
    const platform::Vector3 position = transform().position();
    const platform::Vector3 toward = point - position;
    // At the point itself there is no direction to face or to normalise.
    if (toward.magnitude() <= 0.0f) return;
    transform().LookAt(point);
    transform().setPosition(position + toward.normalized() * step);
}
