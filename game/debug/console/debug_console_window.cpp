#include "game/debug/console/debug_console_window.h"

#include <string>

#include "game/framework/debug_log.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/ui/immediate_gui.h"

namespace {

const platform::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

platform::Color DebugConsoleWindow::ColorOf(platform::LogType type) {
    switch (type) {
        case platform::LogType::Error:
        case platform::LogType::Exception:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case platform::LogType::Warning:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        default:
            return kWhite;
    }
}

void DebugConsoleWindow::Awake() {
    const float m = ConsoleNames::kWindowMargin;
    windowRect = platform::Rect(m, m, static_cast<float>(platform::Screen::width()) - 2.0f * m,
                                static_cast<float>(platform::Screen::height()) - 2.0f * m);
}

void DebugConsoleWindow::Start() {
    if (!store) store = gameObject().GetComponent<ConsoleLogStore>();
    visible = showAtStart;
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void DebugConsoleWindow::OnDestroy() {
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
    guiId_ = -1;
    BaseBehaviour::OnDestroy();
}

bool DebugConsoleWindow::ToggleKeyWentDown() const {
    // A key goes by its code or, for the back quote, by its name.
    if (platform::Input::GetKeyDown(std::to_string(toggleKey))) return true;
    return toggleKey == ConsoleNames::kToggleKeyCode && platform::Input::GetKeyDown(ConsoleNames::kToggleKeyName);
}

void DebugConsoleWindow::Update() {
    if (ToggleKeyWentDown()) visible = !visible;
}

void DebugConsoleWindow::OnGUI() {
    if (!visible || !isActiveAndEnabled()) return;
    windowRect = platform::GUILayout::Window(
        ConsoleNames::kWindowId, windowRect, [this](int id) { DrawWindow(id); }, ConsoleNames::kWindowTitle);
}

void DebugConsoleWindow::DrawWindow(int /*windowId*/) {
    using platform::GUI;
    using platform::GUILayout;
    scrollPosition = GUILayout::BeginScrollView(scrollPosition);
    if (store) {
        const std::string* previous = nullptr;
        store->ForEach([&](const ConsoleLogEntry& entry) {
            const bool repeat = collapse && previous && *previous == entry.message;
            previous = &entry.message;
            if (repeat) return;
            GUI::setContentColor(ColorOf(entry.type));
            GUILayout::Label(entry.message);
        });
    }
    GUI::setContentColor(kWhite);
    GUILayout::EndScrollView();
    GUILayout::BeginHorizontal();
    if (GUILayout::Button(ConsoleNames::kClearLabel) && store) store->Clear();
    collapse = GUILayout::Toggle(collapse, ConsoleNames::kCollapseLabel, false);
    GUILayout::EndHorizontal();
    GUI::DragWindow(platform::Rect(0.0f, 0.0f, ConsoleNames::kDragStripWidth, ConsoleNames::kDragStripHeight));
}

void ConsoleStoreLookup::Start() {
    if (!store) store = gameObject().GetComponent<ConsoleLogStore>();
}

void ConsoleTickTest::Start() {
    DebugLog::Log(ConsoleNames::kTickStartLine);
    StartCoroutine(Tick());
}

platform::Routine ConsoleTickTest::Tick() {
    for (;;) {
        DebugLog::Log(ConsoleNames::kTickLineFormat, counter_);
        ++counter_;
        co_await platform::WaitForSeconds(ConsoleNames::kTickSeconds);
    }
}
