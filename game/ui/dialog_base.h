#pragma once

// The base of every dialog: created for each opening, destroyed when it closes. Higher priorities stand
// later among the dialog parent's children, on top.

#include <functional>

#include "game/framework/base_behaviour.h"

class DialogBase : public BaseBehaviour {
public:
    // Set by the view stack to forget the dialog.
    std::function<void(DialogBase&)> CloseCallback;
    int Priority = 0;

    // Runs and clears the close callback, then destroys the dialog's object.
    virtual void Close();
};
