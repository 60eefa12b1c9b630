#pragma once

// A dropdown of one fighter's decks by name. Showing a fighter selects its active deck silently; a pick
// by the player makes the picked deck the active one on the server.

#include <functional>
#include <memory>

#include "game/framework/delegate.h"
#include "platform/ui/dropdown.h"

class CardDeck;
class OwnedUnitModel;

class DeckDropdown : public platform::Dropdown {
public:
    using Action = std::function<void()>;

    // Runs with the deck a pick made active, once the server accepted it.
    MulticastDelegate<const std::shared_ptr<CardDeck>&> DeckChosen;

    const Action& get_Opened() const { return opened_; }
    void set_Opened(Action action) { opened_ = std::move(action); }
    const Action& get_Closed() const { return closed_; }
    void set_Closed(Action action) { closed_ = std::move(action); }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }

    // Stores the fighter, then rebuilds the options.
    void SetUnit(std::shared_ptr<OwnedUnitModel> unit);
    void set_Unit(std::shared_ptr<OwnedUnitModel> unit) { unit_ = std::move(unit); }
    // One option per deck; the active deck's entry is selected without notifying, so showing a
    // fighter never changes its decks.
    void RebuildOptions();
    void OnValueChanged(int index);

    void Show() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DestroyDropdownList(platform::GameObject& list) override;

private:
    std::shared_ptr<OwnedUnitModel> unit_;
    Action opened_;
    Action closed_;
    ListenerId valueListener_ = 0;
};
