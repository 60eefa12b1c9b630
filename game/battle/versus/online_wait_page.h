#pragma once
// Page 2 of the online match screen, the waiting page: searching (kind 0: the first peer found shows
// the peer list; after 10 s without one the start page shows with a notice), connecting to a chosen
// or inviting peer (kind 1: the link up shows the fighter page), or waiting to start directly (kind 2:
// the link up starts the match). Its status text cycles while it shows; its button goes back to the
// start page.
#include <string>

#include "game/battle/versus/online_match_page.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

class OnlineWaitPage : public OnlineMatchPage {
public:
    static constexpr int kSearching = 0;
    static constexpr int kConnecting = 1;
    static constexpr int kDirectStart = 2;

    // Instantiated under its parent once, its first behaviour enabled.
    platform::Ref<platform::GameObject> SpinnerPrefab;
    platform::Ref<platform::Transform> SpinnerParent;

    void Init(OnlineMatchScreen* screen) override;
    void OnEnter(int kind) override;
    void Hide() override;
    const std::string& get_StatusText() const { return statusText_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Update() override;

private:
    platform::Routine WaitForPeers();
    platform::Routine WaitForConnection();
    platform::Routine SearchTimeout();
    platform::Routine WaitToStart();
    void ShowPage(int page);
    void StopWaits();

    int frames_ = 0;
    int phase_ = 0;
    std::string statusText_;
};
