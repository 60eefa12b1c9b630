/*
 * Puts the engine's modes behind one task interface: the viewer and battle tasks forward updates
 * and player queries to their sequencer, while the initial task polls the common resources.
 */
#include "battle/tiny_task.h"

#include "battle/battle_sequencer.h"
#include "battle/viewer_sequencer.h"
#include "fighter/common_resource_set.h"

namespace BattleCore {

void TinyTaskInit::update() {
    if (loaded_ != 0) return;
    CommonResourceSet* set = CommonResourceSet::getInstance();
    // Without a resource set there is nothing to wait for; once set, the flag stays set.
    if (!set || set->checkLoadComplete()) loaded_ = 1;
}

TinyTaskViewer::TinyTaskViewer(std::unique_ptr<ViewerSequencer> viewer) : viewer_(std::move(viewer)) {}
// Defined here because deleting the sequencer needs its complete type.
TinyTaskViewer::~TinyTaskViewer() = default;

void TinyTaskViewer::update() { viewer_->update(); }

PlayerInterface* TinyTaskViewer::getPlayerInterface(int) { return viewer_->getPlayerInterface(); }

TinyTaskBattle::TinyTaskBattle(std::shared_ptr<BattleSequencer> sequencer) : sequencer_(std::move(sequencer)) {}
TinyTaskBattle::~TinyTaskBattle() = default;

void TinyTaskBattle::update() { sequencer_->update(); }

PlayerInterface* TinyTaskBattle::getPlayerInterface(int index) { return sequencer_->getPlayerInterface(index); }

bool TinyTaskBattle::isReady() { return sequencer_->isReady(); }

}  // namespace BattleCore
