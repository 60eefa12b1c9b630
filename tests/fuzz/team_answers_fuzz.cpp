// The teams answer through TeamService::LoadTeams, and the same bytes as the saved team's answer through
// SaveTeam. Any answer either fills the slots or releases every team; no own fighter stays linked to a
// team copy that is not in one of the slots, and a release unlinks all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/fuzz/team_story_fuzz_host.h"

namespace {

bool InSomeSlot(TeamService& teams, const std::shared_ptr<OwnedUnitModel>& copy) {
    for (int mode = 0; mode < TeamService::kModeCount; ++mode) {
        const auto& members = teams.GetSlot(mode).get_Members();
        if (!members) continue;
        for (const auto& member : *members) {
            if (member == copy) return true;
        }
    }
    return false;
}

void CheckRoster(TeamStoryFuzzHost& host) {
    for (const auto& unit : host.api.UserData->Units) {
        if (unit->get_LinkSlot() == -1) continue;
        if (!unit->get_LinkedUnit() || !InSomeSlot(*host.teams, unit->get_LinkedUnit())) std::abort();
        if (unit->get_LinkedUnit()->get_InstanceId() != unit->get_InstanceId()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TeamStoryFuzzHost& host = TeamStoryFuzzHost::Get();
    host.Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    host.transport.answers[TeamService::kLoadFunction] = text;
    int loaded = 0;
    host.teams->LoadTeams([&] { ++loaded; }, [](const std::string&) { std::abort(); });
    // A well-formed JSON answer always ends in one on-loaded: applied, or released.
    const bool json = !nlohmann::ordered_json::parse(text, nullptr, false).is_discarded();
    if (json && loaded != 1) std::abort();
    CheckRoster(host);

    // The same bytes as the answer of a save of both own fighters.
    host.Reset();
    host.transport.answers[TeamService::kSaveFunction] = text;
    const TeamService::Members team(host.api.UserData->Units.begin(), host.api.UserData->Units.end());
    host.teams->SetTeamMembers(0, &team);
    int saved = 0;
    int failed = 0;
    host.teams->SaveTeam(
        0, [&] { ++saved; }, [&](const std::string&) { ++failed; });
    if (json && saved + failed != 1) std::abort();
    if (failed) {
        for (const auto& unit : host.api.UserData->Units) {
            if (unit->get_LinkSlot() != -1) std::abort();
        }
    }
    CheckRoster(host);
    return 0;
}
