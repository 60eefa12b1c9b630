#pragma once

// Holds a deck dropdown and the fighter whose decks it lists.

#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class DeckDropdown;
class OwnedUnitModel;

class DeckSelector : public BaseBehaviour {
public:
    platform::Ref<DeckDropdown> Dropdown;

    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }
    void SetUnit(std::shared_ptr<OwnedUnitModel> unit);

private:
    std::shared_ptr<OwnedUnitModel> unit_;
};
