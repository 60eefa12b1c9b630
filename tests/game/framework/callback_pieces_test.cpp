/*
 * Exercises three small helpers that stand between a caller and its target: a sequence that yields
 * random values of a map, a closure that holds two arguments for calls on an owner, and a
 * forwarder that swaps its arguments. Recording types take the place of the real targets, so the
 * tests compare plain strings. Fixed seeds keep the random draws repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/framework/flow_step_closure.h"
#include "game/framework/random_source.h"
#include "game/framework/random_value_sequence.h"
#include "game/framework/swapped_argument_forwarder.h"
#include "platform/core/object.h"

namespace {

using Sequence = RandomValueSequence<std::map<int, std::string>>;

TEST(RandomValueSequenceTest, OneValueIsYieldedAtEveryStep) {
    const std::map<int, std::string> values{{7, "jab"}};
    RandomSource random(3);
    const auto sequence = std::make_shared<Sequence>(values, random);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(sequence->MoveNext());
        EXPECT_EQ(sequence->Current(), "jab");
    }
}

TEST(RandomValueSequenceTest, ValuesAreTakenOnceAndEveryOneComesUp) {
    std::map<int, std::string> values{{1, "jab"}, {2, "kick"}, {3, "guard"}};
    RandomSource random(11);
    const auto sequence = std::make_shared<Sequence>(values, random);
    ASSERT_TRUE(sequence->MoveNext());
    values[4] = "launcher";  // not seen: the values were taken at the first step
    std::set<std::string> seen{sequence->Current()};
    // With the draw above this makes 201 draws from three values, ample for each to turn up;
    // "launcher" must stay absent.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(sequence->MoveNext());
        seen.insert(sequence->Current());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"jab", "kick", "guard"}));
    sequence->Dispose();
    // Disposal ends a sequence that would otherwise go on without end.
    EXPECT_FALSE(sequence->MoveNext());
}

TEST(RandomValueSequenceTest, TheFirstEnumeratorIsTheSequenceItselfLaterOnesAreCopies) {
    const std::map<int, std::string> values{{1, "jab"}};
    RandomSource random(1);
    const auto sequence = std::make_shared<Sequence>(values, random);
    EXPECT_EQ(sequence->GetEnumerator(), sequence);
    // The first request has already handed out the sequence itself, so this one gets a separate
    // object, which needs its own MoveNext before Current.
    const auto second = sequence->GetEnumerator();
    EXPECT_NE(second, sequence);
    ASSERT_TRUE(second->MoveNext());
    EXPECT_EQ(second->Current(), "jab");
}

TEST(RandomValueSequenceTest, AnEmptyCollectionIsAnErrorNotACrash) {
    const std::map<int, std::string> none;
    RandomSource random(1);
    const auto sequence = std::make_shared<Sequence>(none, random);
    // Construction succeeds with an empty map; the error appears at the first step, where a value
    // would have to be picked.
    EXPECT_THROW(sequence->MoveNext(), std::logic_error);
    EXPECT_THROW(sequence->Reset(), std::logic_error);
}

struct Owner {
    std::vector<std::string> calls;
    // Returns the key's length, so the result passed on to Apply can be recognised in the journal.
    int Find(const std::string& key) {
        calls.push_back("find " + key);
        return static_cast<int>(key.size());
    }
    void Apply(int found, const std::string& target) {
        calls.push_back("apply " + std::to_string(found) + " " + target);
    }
    void ApplyBoth(const std::string& key, const std::string& target) {
        calls.push_back("both " + key + " " + target);
    }
};

TEST(FlowStepClosureTest, BothBodiesCallTheOwnerAndHoldAtOnce) {
    Owner owner;
    const FlowStepClosure<Owner, std::string, std::string> closure(owner, "deck", "slot");
    // The extra parentheses keep the macro from splitting its argument at the template's comma.
    // "deck" has four letters, so Find returns 4 and the second call reads "apply 4 slot".
    EXPECT_TRUE((closure.FindThenApply<&Owner::Find, &Owner::Apply>()));
    EXPECT_TRUE(closure.ApplyDirect<&Owner::ApplyBoth>());
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"find deck", "apply 4 slot", "both deck slot"}));
}

// Offers a replaceable static instance, which the forwarder looks up at call time.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void Take(const std::string& first, int second) { got = first + std::to_string(second); }
    static Receiver* Instance() { return current; }
    static inline Receiver* current = nullptr;
    std::string got;
};

TEST(SwappedArgumentForwarderTest, PassesTheArgumentsInTheOtherOrderToTheInstance) {
    using Forwarder = SwappedArgumentForwarder<Receiver, &Receiver::Take>;
    Receiver receiver;
    Receiver::current = &receiver;
    // The call passes (5, "round ") and Take receives ("round ", 5), hence "round 5".
    Forwarder::Forward(5, std::string("round "));
    EXPECT_EQ(receiver.got, "round 5");
    // Clearing the pointer sets up the missing-instance case and also keeps the static from
    // outliving the local receiver it points to.
    Receiver::current = nullptr;
    EXPECT_THROW(Forwarder::Forward(1, std::string("x")), platform::MissingReferenceError);
}

}  // namespace
