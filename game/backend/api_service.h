#pragma once
// The game's server calls as the screens make them. Each call goes to the handler that the backend
// set-up installs; without one it fails through its error callback.
#include <functional>
#include <memory>
#include <string>

class OwnedUnitModel;
struct FighterDeckRecord;

class ApiService {
public:
    using UnitCallback = std::function<void(const std::shared_ptr<OwnedUnitModel>&)>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using ActivateUnitItemHandler =
        std::function<void(const std::shared_ptr<OwnedUnitModel>&, UnitCallback, ErrorCallback)>;

    static constexpr const char* kNoHandler = "ApiService: no server connection is set up";

    static ApiService& Instance();

    // Asks the server to activate the unit's item; calls back on completion or error.
    void ActivateUnitItem(const std::shared_ptr<OwnedUnitModel>& unit, UnitCallback onDone,
                          ErrorCallback onError, int reserved1 = 0, int reserved2 = 0);
    void set_ActivateUnitItemHandler(ActivateUnitItemHandler handler) {
        activateUnitItem_ = std::move(handler);
    }

    // The deck step of a server fighter record: the deck's card texts read as card ids (a text that
    // is not a whole decimal id is skipped) and the deck built into the fighter.
    static void AddFighterDeck(OwnedUnitModel& fighter, const FighterDeckRecord& deck);

private:
    ActivateUnitItemHandler activateUnitItem_;
};
