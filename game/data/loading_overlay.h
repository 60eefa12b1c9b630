#pragma once

// The loading overlay as the layers below the UI see it: a state that scene transitions and the boot
// set. The UI's loading view implements it and registers with the typed object registry.

class ILoadingOverlay {
public:
    static constexpr int kIdle = 1;
    static constexpr int kTransition = 2;

    virtual ~ILoadingOverlay() = default;
    virtual void SetState(int state) = 0;
    // 0 until a state is set.
    virtual int get_State() const = 0;
};
