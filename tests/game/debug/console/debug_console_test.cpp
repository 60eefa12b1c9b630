// The console: the store fed by the engine log and the logging front end, and the window drawn
// through the recorded immediate-mode GUI.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/debug/console/debug_console_window.h"
#include "game/framework/debug_log.h"
#include "game/framework/main_thread_queue.h"
#include "game/framework/message_hub.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/ui/immediate_gui.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::GuiCommand;
using platform::ImmediateGui;
using platform::InputInjection;
using platform::LogType;
using platform::Rect;
using platform::Ref;

const Color kRed(1, 0, 0, 1);
const Color kYellow(1, 0.92156863f, 0.015686275f, 1);
const Color kWhite(1, 1, 1, 1);

class DebugConsoleTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ImmediateGui::Reset();
        object = GameObject::Create("Console");
        store = object->AddComponent<ConsoleLogStore>();
        window = object->AddComponent<DebugConsoleWindow>();
        window->showAtStart = true;
        tick();
        store->Clear();
    }
    void TearDown() override {
        ImmediateGui::Reset();
        RuntimeTest::TearDown();
    }

    // The labels the last pass drew inside the window's scroll view.
    static std::vector<GuiCommand> Shown() {
        std::vector<GuiCommand> labels;
        bool inside = false;
        for (const GuiCommand& command : ImmediateGui::LastPass()) {
            if (command.kind == GuiCommand::Kind::BeginScrollView) inside = true;
            if (command.kind == GuiCommand::Kind::EndScrollView) inside = false;
            if (inside && command.kind == GuiCommand::Kind::Label) labels.push_back(command);
        }
        return labels;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const GuiCommand& label : Shown()) texts.push_back(label.text);
        return texts;
    }
    void PressKey(const std::string& name) {
        InputInjection::KeyDown(name);
        tick();
        InputInjection::KeyUp(name);
        tick();
    }

    Ref<GameObject> object;
    Ref<ConsoleLogStore> store;
    Ref<DebugConsoleWindow> window;
};

TEST_F(DebugConsoleTest, CollapseHidesOnlyConsecutiveRepeats) {
    struct Case {
        std::vector<std::string> messages;
        bool collapse;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {{"same", "same", "same"}, true, {"same"}},
        {{"same", "same", "same"}, false, {"same", "same", "same"}},
        {{"a", "b", "a"}, true, {"a", "b", "a"}},
        {{"a", "a", "b", "a", "a"}, true, {"a", "b", "a"}},
    };
    for (const Case& c : cases) {
        store->Clear();
        for (const std::string& m : c.messages) store->AddMessage(m, LogType::Log);
        window->collapse = c.collapse;
        tick();
        EXPECT_EQ(Texts(), c.shown) << c.messages.size() << " messages, collapse " << c.collapse;
    }
}

TEST_F(DebugConsoleTest, EachTypeHasItsColourAndAMessageWithoutTypeIsAWarning) {
    struct Case {
        LogType type;
        Color color;
    };
    const std::vector<Case> cases = {{LogType::Error, kRed},     {LogType::Exception, kRed},
                                     {LogType::Warning, kYellow}, {LogType::Assert, kWhite},
                                     {LogType::Log, kWhite}};
    for (const Case& c : cases) store->AddMessage("m" + std::to_string(static_cast<int>(c.type)), c.type);
    store->AddMessage("untyped");
    tick();
    const auto labels = Shown();
    ASSERT_EQ(labels.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(labels[i].color, cases[i].color) << labels[i].text;
    EXPECT_EQ(labels.back().color, kYellow);
    EXPECT_EQ(store->Entries().back().type, LogType::Warning);
    // The colour is set back to white for what follows the list.
    EXPECT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Button)[0].color, kWhite);
}

TEST_F(DebugConsoleTest, EngineLogLinesAndTheFrontEndBothReachTheStoreOnce) {
    platform::Debug::LogError("engine error");
    DebugLog::LogWarning("front-end warning");
    DebugLog::WriteToConsoleWindow("direct", LogType::Log);
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, "engine error");
    EXPECT_EQ(entries[0].type, LogType::Error);
    EXPECT_EQ(entries[1].message, "front-end warning");
    EXPECT_EQ(entries[2].message, "direct");
    object->SetActive(false);
    platform::Debug::Log("while disabled");
    EXPECT_EQ(store->Count(), 3u) << "a disabled store keeps its entries and collects nothing";
}

TEST_F(DebugConsoleTest, TheKeyTogglesTheWindowByCodeOrName) {
    tick();
    EXPECT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Window).size(), 1u);
    PressKey("96");
    EXPECT_TRUE(ImmediateGui::LastPass(GuiCommand::Kind::Window).empty());
    PressKey("BackQuote");
    EXPECT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Window).size(), 1u);
    EXPECT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Window)[0].text, ConsoleNames::kWindowTitle);
}

TEST_F(DebugConsoleTest, ADraggedWindowReappearsWhereItWasDropped) {
    const float h = static_cast<float>(platform::Screen::height());
    EXPECT_EQ(window->windowRect.x, 20.0f);
    EXPECT_EQ(window->windowRect.width, static_cast<float>(platform::Screen::width()) - 40.0f);
    InputInjection::MouseDown(100, h - 30);  // inside the strip at the window's top
    tick();
    InputInjection::MouseMove(160, h - 70);
    tick();
    InputInjection::MouseUp(160, h - 70);
    tick();
    const Rect dropped = window->windowRect;
    EXPECT_EQ(dropped.x, 80.0f);
    EXPECT_EQ(dropped.y, 60.0f);
    PressKey("96");
    PressKey("96");
    ASSERT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Window).size(), 1u);
    EXPECT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Window)[0].rect, dropped);
}

TEST_F(DebugConsoleTest, ClearDuringABurstKeepsOnlyLaterMessagesAndTheCollapseToggleAnswersAPress) {
    for (int i = 0; i < 50; ++i) store->AddMessage("before " + std::to_string(i), LogType::Log);
    ImmediateGui::PressButton(ConsoleNames::kClearLabel);
    tick();
    for (int i = 0; i < 3; ++i) store->AddMessage("after", LogType::Log);
    ImmediateGui::PressButton(ConsoleNames::kCollapseLabel);
    tick();
    tick();
    EXPECT_EQ(Texts(), std::vector<std::string>({"after"}));
    EXPECT_TRUE(window->collapse);
}

TEST_F(DebugConsoleTest, PastTheCapTheOldestEntriesGoFirst) {
    EXPECT_EQ(store->get_MaxEntries(), ConsoleNames::kDefaultMaxEntries);
    store->set_MaxEntries(3);
    for (int i = 0; i < 5; ++i) store->AddMessage(std::to_string(i), LogType::Log);
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front().message, "2");
    EXPECT_EQ(entries.back().message, "4");
}

TEST_F(DebugConsoleTest, EntriesFromOtherThreadsRaiseTheHubEventOnTheMainThreadLater) {
    GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
    tick();
    std::atomic<int> events{0};
    const std::thread::id main = std::this_thread::get_id();
    bool offMain = false;
    const MessageCallback<bool> listener = [&](bool) {
        ++events;
        if (std::this_thread::get_id() != main) offMain = true;
    };
    MessageHub::AddListener<bool>(ConsoleNames::kLogMessageAddedEvent, listener);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) platform::Debug::Log("job " + std::to_string(t));
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(store->Count(), 800u);
    EXPECT_EQ(events.load(), 0) << "not raised on the logging threads";
    tick(2);
    EXPECT_GE(events.load(), 1);
    EXPECT_FALSE(offMain);
    store->AddMessage("main");
    EXPECT_GE(events.load(), 2) << "raised at once on the main thread";
    MessageHub::RemoveListener<bool>(ConsoleNames::kLogMessageAddedEvent, listener);
}

TEST_F(DebugConsoleTest, JobThreadsLogWhileTheWindowDraws) {
    GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
    std::atomic<bool> stop{false};
    std::atomic<int> logged{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            while (!stop.load()) {
                platform::Debug::Log("job " + std::to_string(t));
                if (++logged >= 4000) stop = true;
            }
        });
    while (!stop.load()) tick();
    for (std::thread& thread : threads) thread.join();
    tick();
    EXPECT_EQ(store->Count(), std::min<std::size_t>(static_cast<std::size_t>(logged.load()), store->get_MaxEntries()));
    EXPECT_FALSE(Shown().empty());
}

TEST_F(DebugConsoleTest, TheTickTestAddsALineEveryHalfSecondAndTheLookupFindsTheStore) {
    const Ref<ConsoleStoreLookup> lookup = object->AddComponent<ConsoleStoreLookup>();
    const Ref<ConsoleTickTest> ticker = object->AddComponent<ConsoleTickTest>();
    tick();
    EXPECT_EQ(lookup->store.get(), store.get());
    const std::size_t first = store->Count();
    EXPECT_GE(first, 2u) << "the start line and tick 0";
    tick(60, 1.0f / 60.0f);  // one second of game time
    EXPECT_EQ(ticker->get_Counter(), 3);
    EXPECT_EQ(store->Entries().back().message, "ConsoleTickTest: tick 2");
}

}  // namespace
