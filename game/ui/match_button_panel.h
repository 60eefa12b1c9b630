#pragma once
// The online-match screen's button: shows the request it is given and runs it when pressed.
#include "game/framework/base_behaviour.h"
#include "game/ui/online_match_requests.h"

class MatchButtonPanel : public BaseBehaviour {
public:
    void Show(const MatchButtonRequest& request) { request_ = request; }
    void Press() const {
        if (request_.onPressed) request_.onPressed();
    }
    const MatchButtonRequest& request() const { return request_; }

private:
    MatchButtonRequest request_;
};
