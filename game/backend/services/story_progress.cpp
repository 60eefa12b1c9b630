/*
 * Holds the chain of story arcs and moves the player along it. BuildArcs creates the arcs without
 * completion handlers, so Relink has to follow before a completed arc can reach OnArcCompleted,
 * which unlocks its successor and makes it active.
 */
#include "game/backend/services/story_progress.h"

#include "game/data/game_parameters.h"
#include "game/data/master_data_store.h"

StoryProgress::~StoryProgress() {
    // The arcs are shared and may outlive this object, so the handlers that point here are taken
    // off first.
    for (const auto& arc : Arcs) {
        if (arc) arc->remove_Completed({this, &StoryProgress::OnArcCompleted});
    }
}

int StoryProgress::GetParameterValue() {
    const std::shared_ptr<MasterParam<float>> parameter =
        MasterDataStore::Instance().GameParameters.TryGet(kParameterKey);
    return FirstIntValue(parameter);
}

void StoryProgress::BuildArcs(const std::vector<std::shared_ptr<StoryArcDefinition>>& definitions) {
    Arcs.clear();
    for (const auto& definition : definitions) Arcs.push_back(std::make_shared<StoryArc>(definition));
    if (Arcs.empty()) return;
    Arcs.front()->Unlock();
    SetActiveArc(Arcs.front());
}

void StoryProgress::Relink() {
    const MasterDataStore& store = MasterDataStore::Instance();
    for (const auto& arc : Arcs) {
        // Clearing first keeps a repeated Relink from registering the handler twice.
        arc->ClearCompletedHandlers();
        arc->add_Completed({this, &StoryProgress::OnArcCompleted});
        arc->Init(store);
    }
}

void StoryProgress::ResetAll() {
    for (const auto& arc : Arcs) arc->SetCompleted(false, true);
    // Has to come after the loop, which locks the first arc as well.
    if (!Arcs.empty()) Arcs.front()->Unlock();
}

void StoryProgress::SetActiveArc(const std::shared_ptr<StoryArc>& arc) {
    ActiveArc = arc;
    ActiveArcGroups = arc ? arc->GetGroups() : ChapterGroups{};
}

void StoryProgress::OnArcCompleted(StoryArc& arc) {
    const int index = IndexOf(&arc);
    // With three arcs, completing index 0 opens index 1, while index 2 gives 3 >= 3 and the last
    // arc stays active.
    if (index + 1 >= static_cast<int>(Arcs.size())) return;
    const std::shared_ptr<StoryArc> next = Arcs[static_cast<std::size_t>(index + 1)];
    next->Unlock();
    SetActiveArc(next);
}

int StoryProgress::IndexOf(const StoryArc* arc) const {
    for (std::size_t i = 0; i < Arcs.size(); ++i) {
        if (Arcs[i].get() == arc) return static_cast<int>(i);
    }
    return -1;
}
