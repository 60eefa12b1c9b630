// The client's text request and signal on the local backend: refused without the developer right; a
// developer's grant command grants the fighter the catalog names by its metadata id.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
namespace requests = title_contract::requests;

// Sends text made of the grant command followed by a number, with the developer right switched off
// or on, and compares the player's items before and after. The right is off on a new backend, so a
// test that expects a grant has to call SetDeveloperRight first.
class DeveloperTextFunctionsTest : public TitleFunctionsFixture {
protected:
    DeveloperTextFunctionsTest() : TitleFunctionsFixture("backend_world", "developer-player") {}

    static Json Text(const std::string& text) { return {{requests::kTextMember, text}}; }
    // Tests compare this count with an earlier one, so they hold whether or not the player starts
    // with that fighter.
    std::size_t Fighters(const std::string& itemId) {
        std::size_t count = 0;
        for (const ItemInstance& item : backend->Database().items(player)) count += item.ItemId == itemId;
        return count;
    }
};

TEST_F(DeveloperTextFunctionsTest, WithoutTheDeveloperRightBothFunctionsAnswerAScriptErrorAndGrantNothing) {
    EXPECT_FALSE(backend->DeveloperRight()) << "off by default";
    const std::size_t before = backend->Database().items(player).size();
    // The text has the same form as the command that succeeds for a developer, so the refusal
    // comes from the missing right.
    EXPECT_EQ(errorOf(requests::kTextFunction, Text(std::string(requests::kGrantFighterCommand) + "1")),
              "AccessDenied");
    EXPECT_EQ(errorOf(requests::kSignalFunction, nullptr), "AccessDenied");
    EXPECT_EQ(backend->Database().items(player).size(), before);
}

TEST_F(DeveloperTextFunctionsTest, ADevelopersGrantCommandGrantsTheFighterAndOtherTextIsAcknowledged) {
    backend->SetDeveloperRight(true);
    const std::size_t before = Fighters("fighter_mira");
    // The number after the command is a metadata id, not an item id: 2 selects fighter_mira in
    // this catalog.
    const Json granted = answer(requests::kTextFunction, Text(std::string(requests::kGrantFighterCommand) + "2"));
    ASSERT_TRUE(granted.is_array());
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]["ItemId"], "fighter_mira");
    EXPECT_EQ(Fighters("fighter_mira"), before + 1);
    // Text that is not a command answers an empty object, not an error.
    EXPECT_EQ(answer(requests::kTextFunction, Text("hello")), Json::object());
    EXPECT_EQ(answer(requests::kSignalFunction), Json::object());
}

TEST_F(DeveloperTextFunctionsTest, ABadGrantCommandIsRefusedWithoutAGrant) {
    backend->SetDeveloperRight(true);
    const std::size_t before = backend->Database().items(player).size();
    const std::string prefix = requests::kGrantFighterCommand;
    // In turn: no number, a letter before the digit, a negative number, text after the number, an
    // id the catalog lacks, and twenty digits, which exceed the signed 64-bit range. Only the
    // presence of an error is required, not a certain code.
    for (const std::string& text : {prefix, prefix + "x1", prefix + "-1", prefix + "1 ; drop", prefix + "9999",
                                    prefix + "12345678901234567890"})
        EXPECT_NE(errorOf(requests::kTextFunction, Text(text)), "") << text;
    EXPECT_NE(errorOf(requests::kTextFunction, Json::object()), "") << "no text";
    // Counts all items and not only fighters, so a grant of anything by one of the refused texts
    // is noticed.
    EXPECT_EQ(backend->Database().items(player).size(), before);
}

}  // namespace
