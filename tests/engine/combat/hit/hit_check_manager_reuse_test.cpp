// Registrations reuse the map nodes of removed groups: whatever was there before, a group is found
// under its own id and category, in id order, and an id already taken keeps its group.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"

namespace {

TEST(HitCheckManagerReuse, GroupsAddedAfterRemovalsAreFoundUnderTheirOwnIdAndCategory) {
    HitCheckManager manager;
    std::vector<std::unique_ptr<CHitGroup>> groups;
    for (int i = 0; i < 8; ++i) groups.push_back(std::make_unique<CHitGroup>(true));

    // Attack and clash groups come and go as attacks do, the nodes passing between categories.
    std::vector<uint32_t> ids;
    for (int round = 0; round < 3; ++round) {
        ids.clear();
        for (int i = 0; i < 4; ++i)
            ids.push_back(manager.addAttackGroup(groups[static_cast<size_t>(i)].get()));
        for (int i = 4; i < 8; ++i)
            ids.push_back(manager.addClashGroup(groups[static_cast<size_t>(i)].get()));
        for (size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(manager.findGroup(ids[i]), groups[i].get());
            EXPECT_EQ(manager.findCategory(ids[i]),
                      i < 4 ? HitCheckManager::kAttack : HitCheckManager::kClash);
            EXPECT_EQ(groups[i]->getRegisteredId(), static_cast<int32_t>(ids[i]));
        }
        EXPECT_EQ(manager.getGroupCount(HitCheckManager::kAttack), 4u);
        EXPECT_EQ(manager.getGroupCount(HitCheckManager::kClash), 4u);
        if (round < 2) {
            // Out of order, and the clash groups first.
            for (size_t i : {7u, 4u, 1u, 6u, 0u, 5u, 3u, 2u}) EXPECT_TRUE(manager.removeGroup(ids[i]));
            EXPECT_FALSE(manager.removeGroup(ids[0]));
            EXPECT_EQ(manager.findGroup(ids[0]), nullptr);
            EXPECT_EQ(manager.findCategory(ids[0]), -1);
        }
    }
}

// A second registration under an id already taken (possible only by setNextId or after 2^32 ids)
// ends the same with or without a spare node to put it in.
TEST(HitCheckManagerReuse, ARegistrationUnderATakenIdEndsTheSameWithOrWithoutSpareNodes) {
    struct Outcome {
        const CHitGroup* found;
        int32_t category;
        size_t attacks;
        size_t clashes;
    };
    CHitGroup first(true);
    CHitGroup second(true);
    CHitGroup spare(true);
    const auto run = [&](bool withSpares) {
        HitCheckManager manager;
        const uint32_t id = manager.addAttackGroup(&first);
        if (withSpares) manager.removeGroup(manager.addBodyGroup(&spare));
        manager.setNextId(id);
        manager.addAttackGroup(&second);
        manager.setNextId(id);
        manager.addClashGroup(&second);
        return Outcome{manager.findGroup(id), manager.findCategory(id),
                       manager.getGroupCount(HitCheckManager::kAttack),
                       manager.getGroupCount(HitCheckManager::kClash)};
    };
    const Outcome plain = run(false);
    const Outcome reused = run(true);
    EXPECT_EQ(plain.found, &first);
    EXPECT_EQ(plain.category, HitCheckManager::kAttack);
    EXPECT_EQ(plain.attacks, 1u);
    EXPECT_EQ(reused.found, plain.found);
    EXPECT_EQ(reused.category, plain.category);
    EXPECT_EQ(reused.attacks, plain.attacks);
    EXPECT_EQ(reused.clashes, plain.clashes);
}

}  // namespace
