#pragma once

// The consent panel: shown until the player accepts; the acceptance persists in the preferences, so a
// later run creates the panel without showing it. Closed once accepted and dismissed.

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/player_prefs.h"

class ConsentPanel : public platform::Behaviour {
public:
    static constexpr const char* kAcceptedKey = "ConsentAccepted";

    static platform::Ref<ConsentPanel> get_Instance() { return instance(); }
    static void set_Instance(const platform::Ref<ConsentPanel>& panel) { instance() = panel; }

    // The stored acceptance.
    static bool get_Accepted() { return platform::PlayerPrefs::GetInt(kAcceptedKey, 0) != 0; }
    bool shown() const { return shown_; }
    bool closed() const { return closed_; }

    void Show() {
        shown_ = true;
        gameObject().SetActive(true);
    }
    // The player's answer; the panel closes.
    void Accept() {
        platform::PlayerPrefs::SetInt(kAcceptedKey, 1);
        closed_ = true;
    }
    // Dismissed without a new answer (already accepted earlier).
    void Close() { closed_ = true; }

protected:
    void Awake() override { instance() = platform::Ref<ConsentPanel>(this); }
    void OnDestroy() override {
        if (instance() == this) instance() = nullptr;
    }

private:
    static platform::Ref<ConsentPanel>& instance() {
        // A destroyed panel reads as none through the handle.
        static platform::Ref<ConsentPanel> panel;
        return panel;
    }
    bool shown_ = false;
    bool closed_ = false;
};
