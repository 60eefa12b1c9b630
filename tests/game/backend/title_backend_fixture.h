#pragma once
// The account fixture (the title's sample data) with one player whose inventory the test builds: an
// account made in the player file (so no new-account grants) and logged in, and a catalog context for
// the item factory.
#include <memory>
#include <string>

#include "game/backend/inventory_item_factory.h"
#include "tests/game/backend/account_fixture.h"
#include "tests/game/backend/catalog_fixture.h"

class TitleBackendTest : public AccountTest {
protected:
    TitleBackendTest() {
        player = MakeAccount("owner-device", std::nullopt);
        LogInAs("owner-device");
        factory = std::make_shared<InventoryItemFactory>();
        factory->SetContext(FixtureCatalog());
    }

    // Runs frames until the condition holds (at most ten seconds of frames).
    template <class Condition>
    bool TickUntil(Condition condition) {
        for (int i = 0; i < 40 && !condition(); ++i) tick();
        return condition();
    }

    std::string player;
    std::shared_ptr<InventoryItemFactory> factory;
};
