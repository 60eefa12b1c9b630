#pragma once
// The request indicator: it shows while requests are running. Requests of the names added here count in
// its background group. Only the names are kept so far; the counting and showing come with the view.
#include <set>
#include <string>

#include "game/framework/base_behaviour.h"

class RequestIndicatorView : public BaseBehaviour {
public:
    // Nothing when the name is listed already.
    void AddBackgroundRequest(const std::string& name) { backgroundNames_.insert(name); }
    bool IsBackgroundRequest(const std::string& name) const { return backgroundNames_.count(name) > 0; }

private:
    std::set<std::string> backgroundNames_;
};
