/*
 * Converts rectangles from design units to screen pixels once, when they are built, so they can be
 * tested against touch positions without further scaling. FromCentre goes through the scaling
 * constructor, while FromPixels and ExpandedBy hand over values that are already pixels. A
 * rectangle keeps the scale it was built with, so a later change of the runtime scale does not
 * reach it.
 */
#include "game/ui/gestures/gesture_rect.h"

#include "game/ui/gestures/gesture_input.h"

namespace {

platform::Vector2 Scale() {
    return GestureInput::CurrentRuntimeScale();
}

}  // namespace

GestureRect::GestureRect(float x, float y, float width, float height) {
    const platform::Vector2 s = Scale();
    X = x * s.x;
    Width = width * s.x;
    Y = y * s.y;
    Height = height * s.y;
}

GestureRect GestureRect::FromCentre(float width, float height, float centreX, float centreY) {
    return GestureRect(centreX - width / 2.0f, centreY - height / 2.0f, width, height);
}

GestureRect GestureRect::FromPixels(float x, float y, float width, float height) {
    GestureRect r;
    r.X = x;
    r.Y = y;
    r.Width = width;
    r.Height = height;
    return r;
}

// Only the margins are scaled here: at scale (2, 2), x 100 and width 50 grown by 5 become x 90 and
// width 70.
GestureRect GestureRect::ExpandedBy(float ex, float ey) const {
    const platform::Vector2 s = Scale();
    return FromPixels(X - s.x * ex, Y - s.y * ey, Width + 2.0f * s.x * ex, Height + 2.0f * s.y * ey);
}

bool GestureRect::Contains(const platform::Vector2& point) const {
    return XMin() <= point.x && point.x <= XMax() && YMin() <= point.y && point.y <= YMax();
}

std::string GestureRect::ToString() const {
    const platform::Vector2 c = Center();
    return "[GestureRect x " + std::to_string(XMin()) + "-" + std::to_string(XMax()) + ", y " +
           std::to_string(YMin()) + "-" + std::to_string(YMax()) + ", " + std::to_string(Width) + " x " +
           std::to_string(Height) + ", centre (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")]";
}
