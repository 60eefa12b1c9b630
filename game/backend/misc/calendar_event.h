#pragma once
// One upcoming calendar event as the caller receives it: a description and display texts of its start
// and end.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

struct CalendarEvent {
    std::string Description;
    std::string Start;
    std::string End;

    // A server time ("2027-03-04T10:00:00+09:00", "2027-03-04T10:00:00" local, or a whole day
    // "2027-03-04") moved on by the fixed 7 hours and shown in local time in one invariant pattern:
    // "MM/dd/yyyy HH:mm:ss +hh:mm". std::invalid_argument for a text of another form.
    static std::string FormatTime(std::string_view time);

    nlohmann::ordered_json ToJson() const {
        return {{"description", Description}, {"start", Start}, {"end", End}};
    }
};
