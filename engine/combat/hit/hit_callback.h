#pragma once
// What a hit group's owner hears from the hit-check manager: every contact of the group, and the start
// of every pass that refreshes it.
class CHitGroup;

class CHitCallBackBase {
public:
    virtual ~CHitCallBackBase() = default;
    // After a positive test of own against other; own is the group this callback is installed on.
    virtual void onHit(CHitGroup& own, CHitGroup& other) = 0;
    // Once per pass that refreshes the group, before that pass's tests.
    virtual void onUpdate() {}
};
