#pragma once

// Base of the asset-bundle manager's operations: the pump calls Update (true while work remains) and
// a coroutine waits by yielding the operation, which moves on while it is not done.

#include "platform/core/async_operation.h"

class BundleOperation : public platform::Enumerator {
public:
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;

    bool MoveNext() override { return !IsDone(); }
};
