#pragma once
// Timed and positioned text lines over the screen, drawn with the immediate-mode GUI, for debug
// code. One instance, made by the battle's host object.
#include <string>
#include <vector>

#include "platform/math/color.h"

class BattleDebugText {
public:
    static constexpr int kFontSize = 20;
    static constexpr float kMargin = 32.0f;

    static BattleDebugText& Create();
    static BattleDebugText* get_Instance();
    static void Release();

    void AddLine(const platform::Color& color, std::string text, float seconds);
    void AddLineAt(const platform::Color& color, std::string text, float x, float y);
    void ClearPositioned();
    // From an immediate-mode GUI pass.
    void Draw();

    size_t TimedLineCount() const { return timed_.size(); }

private:
    struct TimedLine {
        float Remaining;
        platform::Color Color;
        std::string Text;
    };
    struct PositionedLine {
        float X, Y;
        platform::Color Color;
        std::string Text;
    };

    BattleDebugText() = default;

    double previousDraw_ = -1.0;
    std::vector<TimedLine> timed_;
    std::vector<PositionedLine> positioned_;
};
