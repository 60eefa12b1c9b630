// The dispatcher self-test, run at a twentieth of its timings: the order of its lines, the failures it
// reads and the log under one lock.
#include "game/debug/dispatcher_self_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/framework/dispatcher_job.h"
#include "platform/core/game_object.h"
#include "platform/ui/immediate_gui.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class DispatcherSelfTestTest : public platform::testing::RuntimeTest {
protected:
    ~DispatcherSelfTestTest() override { platform::ImmediateGui::Reset(); }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The index of the line holding message N ("N: ..."), or -1.
int LineOf(const std::vector<std::string>& lines, int number) {
    const std::string key = " " + std::to_string(number) + ": ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(key) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

TEST_F(DispatcherSelfTestTest, TheSequenceLogsInTheExpectedOrder) {
    const auto object = platform::GameObject::Create("SelfTest");
    const auto test = object->AddComponent<DispatcherSelfTest>();
    test->set_TimeScale(0.05);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<std::string> lines;
    while (std::chrono::steady_clock::now() < deadline) {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines = Lines(test->get_LogText());
        if (lines.size() >= 17) break;
    }
    ASSERT_EQ(lines.size(), 17u) << test->get_LogText();
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        EXPECT_GE(LineOf(lines, number), 0) << number;
    }
    EXPECT_EQ(LineOf(lines, 9), -1);
    EXPECT_EQ(LineOf(lines, 19), -1);
    EXPECT_LT(LineOf(lines, 11), LineOf(lines, 10));
    EXPECT_LT(LineOf(lines, 13), LineOf(lines, 17));
    EXPECT_LT(LineOf(lines, 15), LineOf(lines, 13));
    EXPECT_LT(LineOf(lines, 6), LineOf(lines, 7));
    EXPECT_LT(LineOf(lines, 3), LineOf(lines, 4));
    EXPECT_LT(LineOf(lines, 1), LineOf(lines, 3));
    // Message 8 carries the invalid-operation error of reading an empty optional value.
    EXPECT_NE(lines[static_cast<std::size_t>(LineOf(lines, 8))].find("bad optional access"),
              std::string::npos);
    // Message 18 carries two messages, those of the two faulted members' aggregates.
    const std::string& group = lines[static_cast<std::size_t>(LineOf(lines, 18))];
    const std::string aggregate = JobAggregateException::kMessage;
    const auto first = group.find(aggregate);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(group.find(aggregate, first + aggregate.size()), std::string::npos);
    // The label shows the log.
    const auto labels = platform::ImmediateGui::LastPass(platform::GuiCommand::Kind::Label);
    ASSERT_FALSE(labels.empty());
    EXPECT_NE(labels.back().text.find(" 1: "), std::string::npos);
    EXPECT_FLOAT_EQ(labels.back().rect.x, 10.0f);
}

TEST_F(DispatcherSelfTestTest, ConcurrentLogCallsEachAppearOnce) {
    const auto test = platform::GameObject::Create("SelfTest")->AddComponent<DispatcherSelfTest>();
    std::vector<DispatcherJob::Ptr> writers;
    for (int i = 0; i < 20; ++i) {
        writers.push_back(DispatcherJob::Run([test = test.get(), i] {
            const platform::FormatArg args[] = {i};
            test->Log("writer {0} done", args);
        }));
    }
    DispatcherJob::WhenAll(writers)->Wait();
    const std::string text = test->get_LogText();
    for (int i = 0; i < 20; ++i) {
        const std::string key = "writer " + std::to_string(i) + " done";
        const auto at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_EQ(text.find(key, at + 1), std::string::npos) << key;
    }
    EXPECT_EQ(Lines(text).size(), 20u);
}

}  // namespace
