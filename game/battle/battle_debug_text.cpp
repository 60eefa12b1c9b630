/*
 * Keeps one text overlay for the battle screen: timed lines stack downward and expire, while
 * positioned lines stay where they were put until cleared. Callers append to either list, and Draw
 * renders both inside one GUI group, printing each line twice to give it a one-pixel shadow. Draw
 * also does the ageing, so timed lines lose time only as drawing goes on.
 */
#include "game/battle/battle_debug_text.h"

#include <algorithm>
#include <memory>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/immediate_gui.h"

namespace {

std::unique_ptr<BattleDebugText> instance;
const platform::Color kShadow{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

BattleDebugText& BattleDebugText::Create() {
    if (!instance) instance.reset(new BattleDebugText());
    return *instance;
}

BattleDebugText* BattleDebugText::get_Instance() {
    return instance.get();
}

void BattleDebugText::Release() {
    instance.reset();
}

void BattleDebugText::AddLine(const platform::Color& color, std::string text, float seconds) {
    timed_.push_back({seconds, color, std::move(text)});
}

void BattleDebugText::AddLineAt(const platform::Color& color, std::string text, float x, float y) {
    positioned_.push_back({x, y, color, std::move(text)});
}

void BattleDebugText::ClearPositioned() {
    positioned_.clear();
}

void BattleDebugText::Draw() {
    using platform::GUI;
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    const platform::Ref<platform::Camera> camera = platform::Camera::main();
    const float top = (camera ? camera->rect().y * height : height) + kMargin;
    GUI::BeginGroup({kMargin, top, width - kMargin, height - top});
    platform::GUIStyle style = GUI::skin().label;
    style.fontSize = kFontSize;
    // The GUI colour is shared state; without the restore at the end, later GUI code would inherit
    // the last line's colour.
    const platform::Color saved = GUI::color();

    float y = 0.0f;
    for (const TimedLine& line : timed_) {
        if (line.Remaining <= 0.0f) continue;
        const float lineHeight = style.CalcHeight(line.Text, width);
        GUI::setColor(kShadow);
        GUI::Label({1.0f, y + 1.0f, width, lineHeight}, line.Text, style);
        GUI::setColor(line.Color);
        GUI::Label({0.0f, y, width, lineHeight}, line.Text, style);
        y += lineHeight;
    }

    // Ageing follows drawing, so a new line with a positive time shows at least once. The first
    // pass only records the clock, as previousDraw_ starts at -1; passes at 10.0 and 10.5 then
    // take 0.5 seconds off each line, and two passes at the same clock value take nothing.
    const double now = platform::Time::time();
    if (previousDraw_ >= 0.0) {
        const float elapsed = static_cast<float>(now - previousDraw_);
        for (TimedLine& line : timed_) line.Remaining -= elapsed;
    }
    previousDraw_ = now;
    std::erase_if(timed_, [](const TimedLine& line) { return line.Remaining <= 0.0f; });

    for (const PositionedLine& line : positioned_) {
        const float lineHeight = style.CalcHeight(line.Text, width);
        GUI::setColor(kShadow);
        GUI::Label({line.X + 1.0f, line.Y + 1.0f, width, lineHeight}, line.Text, style);
        GUI::setColor(line.Color);
        GUI::Label({line.X, line.Y, width, lineHeight}, line.Text, style);
    }
    GUI::setColor(saved);
    GUI::EndGroup();
}
