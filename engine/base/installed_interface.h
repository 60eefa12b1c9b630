#pragma once
// The one implementation of a lower layer's interface that a higher layer installs while it
// exists, so that the lower layer reaches it without including the higher one.
template <class Interface>
class InstalledInterface {
public:
    // Null while none is installed.
    static Interface* installed() { return installed_; }
    // Null uninstalls.
    static void install(Interface* implementation) { installed_ = implementation; }

private:
    static inline Interface* installed_ = nullptr;
};
