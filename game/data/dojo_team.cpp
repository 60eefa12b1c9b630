/*
 * Limits a dojo team to the size in the master data and fills it from the player's fighters. The
 * size is read anew on each call, and a size of 0 makes AddMember and FillUp add nothing.
 */
#include "game/data/dojo_team.h"

#include <algorithm>
#include <cmath>

#include "game/data/master_data_store.h"

int DojoTeam::GetTeamSize() {
    const auto parameter = MasterDataStore::Instance().GameParameters.TryGet(kTeamSizeKey);
    if (!parameter || parameter->get_Values().empty()) return 0;
    const float size = parameter->GetFirst();
    // A damaged table must not make a huge or undefined count.
    if (!std::isfinite(size) || size <= 0.0f) return 0;
    // The limit comes before the cast because converting a float too large for int is undefined;
    // 2.9 gives 2 and 5000 gives 1000.
    return static_cast<int>(std::min(size, 1000.0f));
}

void DojoTeam::AddMember(const std::shared_ptr<OwnedUnitModel>& fighter) {
    if (Contains(fighter.get()) || static_cast<int>(members_.size()) >= GetTeamSize()) return;
    members_.push_back(fighter);
}

void DojoTeam::FillUp(const Members& playerFighters) {
    const int size = GetTeamSize();
    for (int c = static_cast<int>(members_.size()); c < size && c < static_cast<int>(playerFighters.size());
         ++c) {
        const auto& candidate = playerFighters[static_cast<std::size_t>(c)];
        if (!candidate) continue;
        // AddMember compares only object addresses, so two separate models with the same fighter
        // id have to be caught here.
        const bool sameId = std::any_of(members_.begin(), members_.end(), [&](const auto& member) {
            return member && member->get_FighterId() == candidate->get_FighterId();
        });
        if (!sameId) AddMember(candidate);
    }
}

bool DojoTeam::Contains(const OwnedUnitModel* fighter) const {
    return std::any_of(members_.begin(), members_.end(),
                       [fighter](const auto& m) { return m.get() == fighter; });
}
