#pragma once
// What the backend set-up is configured with; the base is never configured.
class BackendConfigBase {
public:
    virtual ~BackendConfigBase() = default;
    virtual bool IsConfigured() const { return false; }
};
