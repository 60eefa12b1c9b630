#pragma once
// Sits on a footer tab button: puts the badge prefab under the button and registers it with the home
// footer menu under the tab's number.
#include "game/framework/base_behaviour.h"

class FooterTabAttachment : public BaseBehaviour {
public:
    static constexpr const char* kBadgePrefab = "Prefabs/FooterBadge";
    static constexpr const char* kNoMenu = "FooterTabAttachment: no home footer menu for tab ";
    static constexpr const char* kNoPrefab = "FooterTabAttachment: the badge prefab is missing: ";

    // 1 to 6.
    int Tab = 1;

protected:
    void Start() override;
};
