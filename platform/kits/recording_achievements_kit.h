/*
 * Stands in for the achievements service by writing down what it is asked and letting a test
 * decide the outcome. Sign-in is answered inside the call, while the other callbacks queue up by
 * kind until a Complete method takes the oldest and runs it. One mutex guards all the state, and
 * callbacks run with it released.
 */
#pragma once
// The achievements kit of this machine: records every call. Sign-in answers with the configured answer at
// once; reports, loads and resets keep their completion until the test completes them (from any thread).
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/kits/achievements_kit.h"

namespace platform::kits {

class RecordingAchievementsKit final : public AchievementsKit {
public:
    struct Report {
        std::string identifier;
        double percentComplete;
        bool showsBanner;
    };

    bool IsAuthenticated() const override {
        std::lock_guard lock(mutex_);
        return authenticated_;
    }
    void Authenticate(SignInCallback callback) override {
        bool answer;
        {
            std::lock_guard lock(mutex_);
            ++signInRequests_;
            answer = signInAnswer_;
            // A refused sign-in does not sign out a player who is already signed in;
            // SetAuthenticated(false) does that.
            authenticated_ = authenticated_ || answer;
        }
        // Called outside the lock: the mutex is not recursive, so a callback that asked
        // IsAuthenticated under it would deadlock.
        if (callback) callback(answer);
    }
    void ReportAchievement(const std::string& identifier, double percentComplete, bool showsBanner,
                           ReportCallback callback) override {
        std::lock_guard lock(mutex_);
        reports_.push_back({identifier, percentComplete, showsBanner});
        pendingReports_.push_back(std::move(callback));
    }
    void LoadAchievements(LoadCallback callback) override {
        std::lock_guard lock(mutex_);
        pendingLoads_.push_back(std::move(callback));
    }
    void ShowStandardView(AchievementsViewPage page) override {
        std::lock_guard lock(mutex_);
        shownPages_.push_back(page);
    }
    void ResetAllAchievements(ResetCallback callback) override {
        std::lock_guard lock(mutex_);
        ++resets_;
        pendingResets_.push_back(std::move(callback));
    }

    void SetSignInAnswer(bool answer) {
        std::lock_guard lock(mutex_);
        signInAnswer_ = answer;
    }
    void SetAuthenticated(bool authenticated) {
        std::lock_guard lock(mutex_);
        authenticated_ = authenticated;
    }
    // Completes the oldest open report; false when none is open.
    bool CompleteReport(const std::optional<std::string>& error) {
        // Take has released the lock by the time it returns, so the callback may file another
        // report, which joins the end of the queue.
        ReportCallback callback = Take(pendingReports_);
        if (!callback) return false;
        callback(error);
        return true;
    }
    bool CompleteLoad(const std::vector<std::string>& identifiers, const std::optional<std::string>& error) {
        LoadCallback callback = Take(pendingLoads_);
        if (!callback) return false;
        callback(identifiers, error);
        return true;
    }
    bool CompleteReset(bool reset) {
        ResetCallback callback = Take(pendingResets_);
        if (!callback) return false;
        callback(reset);
        return true;
    }

    // Returns a copy made under the lock, so a test can walk it while other threads go on
    // recording.
    std::vector<Report> Reports() const {
        std::lock_guard lock(mutex_);
        return reports_;
    }
    std::vector<AchievementsViewPage> ShownPages() const {
        std::lock_guard lock(mutex_);
        return shownPages_;
    }
    int SignInRequests() const {
        std::lock_guard lock(mutex_);
        return signInRequests_;
    }
    int Resets() const {
        std::lock_guard lock(mutex_);
        return resets_;
    }

private:
    // Removes and returns the front callback, so completions run in the order of the requests. An
    // empty queue gives an empty function, which the Complete methods turn into false.
    template <class F>
    F Take(std::vector<F>& pending) {
        std::lock_guard lock(mutex_);
        if (pending.empty()) return {};
        F callback = std::move(pending.front());
        pending.erase(pending.begin());
        return callback;
    }

    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    bool authenticated_ = false;
    bool signInAnswer_ = true;
    int signInRequests_ = 0;
    int resets_ = 0;
    std::vector<Report> reports_;
    std::vector<AchievementsViewPage> shownPages_;
    std::vector<ReportCallback> pendingReports_;
    std::vector<LoadCallback> pendingLoads_;
    std::vector<ResetCallback> pendingResets_;
};

}  // namespace platform::kits
