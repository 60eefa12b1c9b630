// The engine object record: invalid until bound, then a copy of the engine's 48 bytes.
#include "game/battle/engine_object_record.h"

#include <gtest/gtest.h>

#include <numeric>

#include "fake_battle_core.h"

namespace {

// Takes one reader through unbound, a failed bind, a successful bind and release, against a fake
// engine that finds an object only for id 5.
TEST(EngineObjectRecord, IsInvalidUntilBoundAndThenCopiesTheFortyEightBytes) {
    FakeBattleCore engine;
    std::array<uint8_t, 48> object{};
    std::iota(object.begin(), object.end(), uint8_t{1});
    engine.on(&BattleCoreEngineFindObject,
              [&](int id) -> void* { return id == 5 ? object.data() : nullptr; });

    EngineObjectRecord reader;
    EXPECT_EQ(reader.get_Id(), -1);
    EXPECT_FALSE(reader.IsValid());
    EngineObjectRecord::Record out;
    // The object's bytes run from 1 to 48, so 0xee cannot come from it and a stray write would
    // show.
    out.fill(0xee);
    reader.Read(out);
    EXPECT_EQ(out[0], 0xee) << "invalid: the output is untouched";
    EXPECT_EQ(out[47], 0xee);

    EXPECT_FALSE(reader.Bind(4));
    EXPECT_FALSE(reader.IsValid());
    ASSERT_TRUE(reader.Bind(5));
    reader.Read(out);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), object.begin()));

    reader.Dispose();
    // The second call must not reach the engine, so the count stays at 1.
    reader.Dispose();
    EXPECT_EQ(engine.count("EngineRemoveObject"), 1) << "released once";
    EXPECT_FALSE(reader.IsValid());
}

}  // namespace
