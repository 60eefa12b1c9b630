#pragma once
// The one-time notice the player accepts before the application goes on: two pages, a link to the
// full text in the browser, and a scale animation for opening and closing. The acceptance persists
// (under the key the consent step has always used), so the notice shows only until accepted once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/framework/base_behaviour.h"
#include "game/framework/prefs_value.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class LanguageFileLoader;

namespace platform {
class Button;
class Text;
class Transform;
class TypeRegistry;
}  // namespace platform

class NoticePopup : public BaseBehaviour {
public:
    using TableLoader = std::function<bool(std::string_view bytes, bool merge)>;

    static constexpr const char* kAcceptedKey = "ConsentAccepted";
    static constexpr const char* kTexts[] = {"Before you play", "Please read and accept our terms of service.",
                                             "Read the terms", "Accept"};
    static constexpr const char* kLinkUrl = "https://example.com/terms";
    static constexpr const char* kNoTextLine = "NoticePopup: no text table ";
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kSmallScale = 0.01f;
    static constexpr int kOpenEase = 27;

    platform::Ref<platform::Transform> root;
    platform::Ref<platform::Text> label1;
    platform::Ref<platform::Text> label2;
    platform::Ref<platform::Text> label3;
    platform::Ref<platform::GameObject> pageA;  // the second page
    platform::Ref<platform::GameObject> pageB;  // the first page
    platform::Ref<platform::Text> buttonLabel;
    platform::Ref<platform::Button> acceptButton;
    platform::Ref<platform::Button> secondButton;
    platform::Ref<platform::Button> linkButton;

    // The popup that last woke, or that the start-up placed; null when none.
    static platform::Ref<NoticePopup> get_Instance();
    static void set_Instance(const platform::Ref<NoticePopup>& popup);
    // The stored acceptance, without a popup; an acceptance stored as a number by earlier builds counts.
    static bool StoredAcceptance();
    // The setting object, made on first use (a popup placed inactive has not woken).
    PrefsValue<bool>& get_Accepted();
    bool get_IsClosed() const { return closed_; }
    bool get_IsShown() const { return shown_; }
    LanguageFileLoader* get_TextService() const { return textService_; }

    // The argument has no effect. Nothing when accepted already.
    void Show(int unused = 0);
    void ShowFirstPage();
    void ShowSecondPage();
    void Accept();
    void CloseWithSecondHandler();
    // Dismisses a popup accepted in an earlier run without a new answer.
    void Close() { Hide(); }
    static void OpenLink();
    void Hide();
    void PlayOpen(float seconds);
    void PlayOpenDefault() { PlayOpen(kOpenSeconds); }
    void PlayClose(std::function<void()> then, float seconds);
    // Needs the text service: the named table in the default language goes to the table loader (no
    // data when the resource is missing).
    void LoadTextTable(const std::string& name);
    // The loader LoadTextTable hands the table to (Localization::LoadCsv unless replaced).
    static TableLoader& Loader();

    // The start-up gate: true when the popup does not exist, or is accepted and no longer showing.
    static bool GatePassed();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindButtons();

    std::unique_ptr<PrefsValue<bool>> accepted_;
    LanguageFileLoader* textService_ = nullptr;
    bool closed_ = false;
    bool shown_ = false;
    bool buttonsBound_ = false;
};
