#pragma once
// Where a completed achievement is reported (the first-party achievements service implements it).
#include <string>

class IAchievementReporter {
public:
    virtual ~IAchievementReporter() = default;
    // False while the player is not signed in: nothing is reported then.
    virtual bool CanReport() const = 0;
    virtual void ReportAchievement(const std::string& identifier) = 0;
};
