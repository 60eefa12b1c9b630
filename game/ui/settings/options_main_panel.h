#pragma once
// The options screen's main panel: the music and effects sliders (written through to the sound
// manager's persisted volumes), five link buttons (three web pages, a dialog, the support mail), the
// version line, and the debug-page and Game Center buttons that the screen's controller handles.
#include <optional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class OptionsMainPanel : public BaseBehaviour {
public:
    platform::Ref<platform::Slider> MusicSlider;
    platform::Ref<platform::Slider> EffectsSlider;
    platform::Ref<platform::Button> FirstLinkButton;
    platform::Ref<platform::Button> SecondLinkButton;
    platform::Ref<platform::Button> ThirdLinkButton;
    platform::Ref<platform::Button> DialogButton;
    platform::Ref<platform::Button> SupportMailButton;
    platform::Ref<platform::Button> DebugButton;
    platform::Ref<platform::Button> GameCenterButton;
    platform::Ref<platform::Text> VersionText;

    // Once: the version line from the application settings (their default version without them).
    void SetupOnce();
    bool get_SetUp() const { return setUp_; }
    // Once: the version line and the five link buttons' listeners.
    void Init();
    bool get_Initialised() const { return initialised_; }

    void InitSoundSliders();
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);

    void OpenFirstLink();
    void OpenSecondLink();
    void OpenThirdLink();
    void OpenDialog();
    void OpenSupportMail();

    // The UTF-8 bytes as %XX (a space too); letters, digits and "-_.*" stay.
    static std::string EscapeForUrl(const std::string& text);
    // The player's id and the version between the fixed texts, escaped.
    static std::string BuildSupportMailBody();
    // The mailto address of the support mail.
    static std::string BuildSupportMailAddress();

protected:
    void Awake() override;
    void Start() override;

private:
    static void ShowDialogObject(DialogBase* dialog);

    bool setUp_ = false;
    bool initialised_ = false;
    bool slidersBound_ = false;
    std::optional<ViewStackManager::DialogCallback> dialogShown_;
};
