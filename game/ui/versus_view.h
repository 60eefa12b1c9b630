#pragma once
// What the battle launcher (in a layer below the screens) asks of the versus cover: show two fighters.
#include <memory>

class OwnedUnitModel;

class IVersusView {
public:
    virtual ~IVersusView() = default;
    virtual void ShowFighters(std::shared_ptr<OwnedUnitModel> first, std::shared_ptr<OwnedUnitModel> second) = 0;
};
