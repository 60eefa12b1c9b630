#pragma once

// The achievement service: one progress object per achievement of the master data, updated from the
// server's status records. Only the part the player updates reach so far; the sync and claim requests
// come with the achievements screen.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/data/achievement_progress.h"
#include "game/framework/observable_value.h"
#include "game/framework/service_locator.h"

class UserDataStore;

class AchievementService : public Service {
public:
    using ProgressList = std::vector<std::shared_ptr<AchievementProgress>>;

    // The registered service, or null.
    static AchievementService* Instance() { return ServiceLocator::Find<AchievementService>(); }

    // One progress object per definition of the master data's achievement table, in table order.
    void Build();
    // Builds the progress objects and hands them to the player's data; the status request comes with
    // the achievements screen.
    void Init(UserDataStore& userData);
    // Each record to the progress of its metadata id (unknown ids are skipped); the change notifier
    // fires once afterwards. Answers the progress objects completed after the update.
    ProgressList ApplyStatuses(const std::vector<AchievementStatusRecord>& records);
    // With notify the change notifier fires (the footer badge and the screens count again); the status
    // request comes with the server's achievement sync.
    void Refresh(bool notify);
    // Completed and not yet claimed.
    std::size_t CountClaimable() const;

    const ProgressList& get_Progress() const { return progress_; }
    ObservableValue<int>& get_Changed() { return changed_; }

private:
    ProgressList progress_;
    ObservableValue<int> changed_;
};
