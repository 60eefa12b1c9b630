/*
 * Adds the boot sequence and the battle-result step to the flow root, and keeps a list of view
 * controllers whose loading has begun but not ended. The list is fed by two hub messages between
 * ListenToLoads and StopListeningToLoads.
 */
#include "game/boot/boot_scene_controller.h"

#include <algorithm>

#include "game/boot/app_boot_sequence.h"
#include "game/boot/battle_result_wiring.h"
#include "game/boot/boot_progress.h"
#include "game/framework/message_hub.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_controller_registry.h"

void BootSceneController::AppendSteps(FlowStep& root) {
    sequence_ = std::make_shared<AppBootSequence>(offline(), alternateEntry(), *this);
    // Both the registry and the progress component may be missing; the sequence then runs without
    // a status line.
    if (const platform::Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance()) {
        sequence_->progress = registry->Find<BootProgress>();
        if (sequence_->progress) sequence_->Message(0);
    }
    preloadList_ = sequence_->PreloadList();
    sequence_->Append(root);
    // Comes after the sequence's own steps, which have had their chance to create the game
    // manager. The result is ignored and true returned, so a missing manager does not hold up the
    // chain.
    root.Then(kBattleResultStep, [] {
        BattleResultWiring::ConnectRegistered();
        return true;
    });
}

void BootSceneController::OnLoadPending(const std::string& typeName) {
    // A type already in the list is not added again, so a single end message removes it however
    // many begins came before.
    if (std::find(pendingLoads_.begin(), pendingLoads_.end(), typeName) == pendingLoads_.end())
        pendingLoads_.push_back(typeName);
}

void BootSceneController::OnLoadFinished(const std::string& typeName) {
    const auto found = std::find(pendingLoads_.begin(), pendingLoads_.end(), typeName);
    if (found != pendingLoads_.end()) pendingLoads_.erase(found);
}

void BootSceneController::ListenToLoads() {
    // The flag makes repeated calls harmless: a second registration would deliver each message
    // twice.
    if (listening_) return;
    listening_ = true;
    MessageHub::AddListener<std::string>(
        UiNames::kControllerBegin, MessageCallback<std::string>(this, &BootSceneController::OnLoadPending));
    MessageHub::AddListener<std::string>(
        UiNames::kControllerEnd, MessageCallback<std::string>(this, &BootSceneController::OnLoadFinished));
}

void BootSceneController::StopListeningToLoads() {
    if (!listening_) return;
    listening_ = false;
    // The callbacks are built anew from the same object and methods as in ListenToLoads; the two
    // pairs must stay alike for the removal to match.
    MessageHub::RemoveListener<std::string>(
        UiNames::kControllerBegin, MessageCallback<std::string>(this, &BootSceneController::OnLoadPending));
    MessageHub::RemoveListener<std::string>(
        UiNames::kControllerEnd, MessageCallback<std::string>(this, &BootSceneController::OnLoadFinished));
}

// The hub's callbacks point at this object, so they are taken off before the base class finishes
// the teardown.
void BootSceneController::OnDestroy() {
    StopListeningToLoads();
    FlowSceneController::OnDestroy();
}
