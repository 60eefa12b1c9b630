// The calendar client: its conversion of the server's events, the time display, and requests against the
// loopback server.
#include "game/backend/misc/calendar_events_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>

#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::testing::LogCapture;
using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// The displays below are of the UTC clock.
class UtcZone {
public:
    // The old value is kept before it is overwritten, and tzset follows the change because the C
    // library reads TZ into its own state and need not notice a new value by itself.
    UtcZone() {
        if (const char* tz = std::getenv("TZ")) old_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        // An empty old_ stands for a variable that was not there, so it is removed again instead
        // of being left behind as an empty text.
        if (old_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", old_.c_str(), 1);
        tzset();
    }

private:
    std::string old_;
};

struct TimeCase {
    const char* text;
    const char* shown;
};

class CalendarTimeTest : public ::testing::TestWithParam<TimeCase> {
protected:
    // Built before the test body and destroyed after it, so the changed zone lasts for one case
    // and then goes back.
    UtcZone zone;
};

// The offset is taken off first and seven hours are added after. 10:00 at +09:00 is 01:00 UTC and
// shows 08:00; 20:30 at -02:00 is 22:30 UTC and shows 05:30 on the next day, with the fraction
// dropped. A date alone counts as midnight and shows 07:00. The shown suffix stays +00:00
// throughout.
TEST_P(CalendarTimeTest, FormatTimeAddsSevenHours) {
    EXPECT_EQ(CalendarEvent::FormatTime(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Times, CalendarTimeTest,
    ::testing::Values(TimeCase{"2027-03-04T10:00:00", "03/04/2027 17:00:00 +00:00"},
                      TimeCase{"2027-03-04T10:00:00Z", "03/04/2027 17:00:00 +00:00"},
                      TimeCase{"2027-03-04T10:00:00+09:00", "03/04/2027 08:00:00 +00:00"},
                      TimeCase{"2027-03-04T20:30:00.250-02:00", "03/05/2027 05:30:00 +00:00"},
                      TimeCase{"2027-03-04", "03/04/2027 07:00:00 +00:00"}));

// The texts cover an empty one, a word, month 13, hour 25, an offset of one digit, and a blank in
// place of the T with no seconds. Each must throw instead of giving some nearby time.
TEST(CalendarTimeRefusalTest, TextsOfAnotherFormAreRefused) {
    for (const char* text :
         {"", "tomorrow", "2027-13-01", "2027-03-04T25:00:00", "2027-03-04T10:00:00+9", "2027-03-04 10:00"}) {
        EXPECT_THROW(CalendarEvent::FormatTime(text), std::invalid_argument) << text;
    }
}

class CalendarEventsClientTest : public platform::testing::RuntimeTest {
protected:
    CalendarEventsClientTest() {
        object = platform::GameObject::Create("Calendar");
        client = object->AddComponent<CalendarEventsClient>().get();
    }

    bool TickUntil(const std::function<bool()>& condition) {
        // The leading colons pick the free function; without them the name would find this member,
        // which takes one argument.
        return ::TickUntil([this] { tick(); }, condition);
    }

    // Each callback fills its own optional, so a test can tell which one ran, and an empty text
    // still differs from no call. Inside the fixture this name hides the Request type, which is
    // why the server handlers spell out testing_http::Request.
    void Request() {
        client->RequestEvents([this](const std::string& json) { success = json; },
                              [this](const std::string& error) { failure = error; });
    }

    UtcZone zone;
    platform::Ref<platform::GameObject> object;
    CalendarEventsClient* client = nullptr;
    std::optional<std::string> success;
    std::optional<std::string> failure;
};

// The second item has no description and the last has no end, so both are dropped, while Cup and
// Day keep the order of the answer.
TEST_F(CalendarEventsClientTest, EventsAreConvertedInOrderAndIncompleteOnesDropped) {
    const std::string answer = R"({"items":[
        {"description":"Cup","start":{"dateTime":"2027-03-04T10:00:00Z"},"end":{"dateTime":"2027-03-04T12:00:00Z"}},
        {"start":{"date":"2027-03-05"},"end":{"date":"2027-03-06"}},
        {"description":"Day","start":{"date":"2027-03-05"},"end":{"date":"2027-03-06"}},
        {"description":"Open","start":{"dateTime":"2027-03-05T10:00:00Z"}}]})";
    // The handler holds answer by reference, so answer is declared before the server and outlives
    // it.
    LoopbackHttpServer server([&](const testing_http::Request&) { return Response{200, answer, {}, {}}; });
    client->AccessToken = "tok-secret";
    client->CalendarId = "team@group.calendar";
    client->BaseUrl = server.url("");
    // Capturing starts before the request, so the check for the token below also covers lines
    // logged while sending.
    const LogCapture log;
    Request();
    // Waiting for either callback lets an error end the wait at once, and the next check then
    // prints its text.
    ASSERT_TRUE(TickUntil([&] { return success || failure; }));
    ASSERT_TRUE(success) << failure.value_or("");
    EXPECT_EQ(
        *success,
        R"([{"description":"Cup","start":"03/04/2027 17:00:00 +00:00","end":"03/04/2027 19:00:00 +00:00"},)"
        R"({"description":"Day","start":"03/05/2027 07:00:00 +00:00","end":"03/06/2027 07:00:00 +00:00"}])");
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "GET");
    // The @ of the calendar id has to arrive as %40, since the id is one segment of the path.
    EXPECT_TRUE(seen.target.starts_with("/calendars/team%40group.calendar/events?singleEvents=true&"))
        << seen.target;
    EXPECT_EQ(seen.headers.at("authorization"), "Bearer tok-secret");
    EXPECT_FALSE(log.contains("tok-secret")) << "the token is in no log line";
    EXPECT_EQ(seen.target.find("tok-secret"), std::string::npos);
}

struct AnswerCase {
    const char* name;
    int status;
    const char* body;
    const char* error;  // the error callback's text starts so; null: success
};

class CalendarAnswerTest : public CalendarEventsClientTest,
                           public ::testing::WithParamInterface<AnswerCase> {};

// An answer with no items list or an empty one is an error with the no-events prefix. A list whose
// items are all dropped still succeeds, because there was something to convert. One bad time or a
// description that is not text fails the whole answer.
TEST_P(CalendarAnswerTest, AnswersReachOneCallback) {
    const AnswerCase c = GetParam();
    LoopbackHttpServer server([&](const testing_http::Request&) {
        return Response{c.status, c.body, {}, {}};
    });
    client->AccessToken = "tok-secret";
    client->BaseUrl = server.url("");
    Request();
    ASSERT_TRUE(TickUntil([&] { return success || failure; }));
    if (!c.error) {
        EXPECT_TRUE(success);
    } else {
        ASSERT_TRUE(failure);
        // Only the start is compared, so the client may add details after the prefix, but the
        // token must not be among them.
        EXPECT_TRUE(failure->starts_with(c.error)) << *failure;
        EXPECT_EQ(failure->find("tok-secret"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CalendarAnswerTest,
    ::testing::Values(
        AnswerCase{"EmptyList", 200, R"({"items":[]})", CalendarEventsClient::kNoEventsPrefix},
        AnswerCase{"NoItems", 200, R"({"kind":"x"})", CalendarEventsClient::kNoEventsPrefix},
        AnswerCase{"AllDropped", 200, R"({"items":[{"start":{}}]})", nullptr},
        AnswerCase{"NotJson", 200, "<html>", CalendarEventsClient::kUnreadable},
        AnswerCase{"BadTime", 200,
                   R"({"items":[{"description":"x","start":{"date":"soon"},"end":{"date":"later"}}]})",
                   CalendarEventsClient::kUnreadable},
        AnswerCase{
            "WrongType", 200,
            R"({"items":[{"description":5,"start":{"date":"2027-01-01"},"end":{"date":"2027-01-01"}}]})",
            CalendarEventsClient::kUnreadable},
        AnswerCase{"Forbidden", 403, "denied", "HTTP 403"}),
    [](const auto& info) { return info.param.name; });

// Both refusals come from inside the request call, so failure is read without a tick. In the
// second half the token is set, which leaves the address as the only cause.
TEST_F(CalendarEventsClientTest, WithoutATokenOrOverPlainHttpNothingIsRequested) {
    LoopbackHttpServer server([](const testing_http::Request&) { return Response{200, "{}", {}, {}}; });
    client->BaseUrl = server.url("");
    Request();
    EXPECT_EQ(failure.value_or(""), CalendarEventsClient::kNoToken) << "the error comes at once";
    // Cleared so that the second check cannot read the first error.
    failure.reset();
    client->AccessToken = "tok";
    client->BaseUrl = "http://calendar.example/v3";
    Request();
    EXPECT_EQ(failure.value_or(""), CalendarEventsClient::kInsecureUrl);
    // A request sent by mistake would need some frames to reach the server, so a few pass before
    // the list is checked.
    tick(3);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
