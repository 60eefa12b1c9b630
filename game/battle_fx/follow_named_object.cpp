/*
 * Copies the target's position every update; a target assigned beforehand skips the name search,
 * which runs once and logs a failure.
 */
#include "game/battle_fx/follow_named_object.h"

#include "game/battle_fx/battle_fx_names.h"
#include "game/framework/debug_log.h"
#include "platform/core/transform.h"

void FollowNamedObject::Start() {
    if (!Target) Target = platform::GameObject::Find(TargetName);
    if (!Target) DebugLog::Log(BattleFxNames::kFollowMissingLog + TargetName);
}

void FollowNamedObject::Update() {
    if (Target) transform().setPosition(Target->transform().position());
}
