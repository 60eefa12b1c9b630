#pragma once
// A behaviour-tree condition: enabled while the tree waits on it, checked once per tick. Derived
// conditions override the hooks and call the base versions of OnEnable and OnDisable.
namespace platform::bt {

class ConditionTask {
public:
    virtual ~ConditionTask() = default;

    // Enabling an enabled condition (or disabling a disabled one) does nothing.
    void Enable();
    void Disable();
    // The check's answer, inverted when asked; false while disabled.
    bool Check();

    bool isEnabled() const { return enabled_; }
    bool invert = false;

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() = 0;

private:
    bool enabled_ = false;
};

}  // namespace platform::bt
