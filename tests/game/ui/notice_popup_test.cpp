/*
 * Takes a notice popup assembled by hand through showing, accepting, closing, switching pages and
 * opening its link. Animations advance only through ticks, whose frame count and length are picked
 * to land before or after the end of a movement. Acceptance goes through the player preferences,
 * so a second popup made in the same test sees what the first one stored. The static table loader
 * is replaced for each test by one that records the bytes it is handed, which lets the table
 * loading be checked without real tables.
 */
#include "game/ui/notice_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/language_file_loader.h"
#include "game/framework/service_locator.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The service locator, the list of opened addresses and the table loader are all static, so they
// are reset or swapped here to keep tests independent of each other.
class NoticePopupTest : public platform::testing::RuntimeTest {
protected:
    NoticePopupTest() {
        ServiceLocator::Clear();
        platform::Application::clearOpenedURLs();
        // The saved loader has to be taken before the replacement. The replacement captures this
        // fixture, so the destructor must put the old one back or a later load would call into a
        // destroyed object.
        saved = NoticePopup::Loader();
        NoticePopup::Loader() = [this](std::string_view bytes, bool merge) {
            loads.emplace_back(bytes);
            EXPECT_TRUE(merge);
            return true;
        };
    }
    ~NoticePopupTest() override {
        NoticePopup::Loader() = saved;
        ServiceLocator::Clear();
    }

    // The object is inactive while the component is added and its references are filled in, so
    // activation happens only once they are all set. It is switched off again at the end, so that
    // a test can tell whether Show turned it on.
    Ref<NoticePopup> Popup() {
        const Ref<GameObject> object = GameObject::Create("Notice");
        object->SetActive(false);
        const Ref<NoticePopup> popup = object->AddComponent<NoticePopup>();
        const Ref<GameObject> root = GameObject::Create("Root");
        root->transform().SetParent(&object->transform(), false);
        popup->root = &root->transform();
        popup->pageA = GameObject::Create("PageA");
        popup->pageB = GameObject::Create("PageB");
        popup->label1 = root->AddComponent<platform::Text>();
        popup->linkButton = GameObject::Create("Link")->AddComponent<platform::Button>();
        popup->acceptButton = GameObject::Create("Accept")->AddComponent<platform::Button>();
        object->SetActive(true);
        object->SetActive(false);
        return popup;
    }
    float Scale(const NoticePopup& popup) const { return popup.root->localScale().x; }

    NoticePopup::TableLoader saved;
    std::vector<std::string> loads;
};

TEST_F(NoticePopupTest, ShowingOpensTheFirstPageUntilAccepted) {
    const Ref<NoticePopup> popup = Popup();
    popup->Show();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The first page on show is pageB; pageA is the one reached by the second close handler.
    EXPECT_TRUE(popup->pageB->activeSelf());
    EXPECT_FALSE(popup->pageA->activeSelf());
    EXPECT_EQ(popup->label1->text(), NoticePopup::kTexts[0]);
    ASSERT_TRUE(popup->acceptButton->Click());
    // Accepting does not have to finish inside the click: the closed state is checked after two
    // frames.
    tick(2);
    EXPECT_TRUE(popup->get_IsClosed());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(NoticePopup::StoredAcceptance());

    // Accepted: a later popup stays hidden.
    const Ref<NoticePopup> later = Popup();
    later->Show();
    EXPECT_FALSE(later->gameObject().activeSelf());
    EXPECT_FALSE(later->get_IsShown());
}

TEST_F(NoticePopupTest, AnAcceptanceStoredAsANumberStaysAccepted) {
    // The flag is written straight into the preferences as the integer 1, bypassing the popup, and
    // must still read back as true.
    platform::PlayerPrefs::SetInt(NoticePopup::kAcceptedKey, 1);
    const Ref<NoticePopup> popup = Popup();
    EXPECT_TRUE(popup->get_Accepted().get_Value());
    popup->Show();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // GatePassed is static and takes no popup, so the instance is set before it is asked.
    NoticePopup::set_Instance(popup);
    EXPECT_TRUE(NoticePopup::GatePassed());
}

TEST_F(NoticePopupTest, AClosingDuringTheOpenAnimationStartsFromFullSize) {
    const Ref<NoticePopup> popup = Popup();
    popup->Show();
    popup->PlayOpenDefault();
    EXPECT_FLOAT_EQ(Scale(*popup), NoticePopup::kSmallScale);
    // One frame of 0.1 seconds leaves the opening unfinished, so the close below interrupts it
    // halfway.
    tick(1, 0.1f);
    EXPECT_LT(Scale(*popup), 1.0f);
    bool closed = false;
    popup->PlayClose([&closed] { closed = true; }, NoticePopup::kCloseSeconds);
    // The close jumps to full size before shrinking instead of going on from the half-open scale.
    // It is still running after 0.1 seconds and done after 0.2, so kCloseSeconds has to lie
    // between the two for these ticks to fit.
    EXPECT_FLOAT_EQ(Scale(*popup), 1.0f);
    tick(1, 0.1f);
    EXPECT_FALSE(closed);
    EXPECT_LT(Scale(*popup), 1.0f);
    tick(1, 0.1f);
    EXPECT_TRUE(closed);
    EXPECT_NEAR(Scale(*popup), NoticePopup::kSmallScale, 1e-6f);
}

TEST_F(NoticePopupTest, TheSecondHandlerSwitchesToTheOtherPageAndOpensAgain) {
    const Ref<NoticePopup> popup = Popup();
    popup->Show();
    popup->CloseWithSecondHandler();
    // A single 0.2 second frame completes the close and swaps the pages; the two frames after it
    // let the reopening reach full size. The popup must not count as closed, because it only
    // changed its page.
    tick(1, 0.2f);
    EXPECT_TRUE(popup->pageA->activeSelf());
    EXPECT_FALSE(popup->pageB->activeSelf());
    tick(2, 0.2f);
    EXPECT_FLOAT_EQ(Scale(*popup), 1.0f);
    EXPECT_FALSE(popup->get_IsClosed());
}

TEST_F(NoticePopupTest, TheLinkIsOneRecordedOpen) {
    const Ref<NoticePopup> popup = Popup();
    popup->Show();
    ASSERT_TRUE(popup->linkButton->Click());
    EXPECT_EQ(platform::Application::openedURLs(), std::vector<std::string>{NoticePopup::kLinkUrl});
}

TEST_F(NoticePopupTest, AMissingTableStillReachesTheLoaderWithNoData) {
    // No text service: nothing is loaded.
    const Ref<NoticePopup> without = Popup();
    // Without the service the loader must not be called at all. This differs from the case below,
    // where it is called once with empty bytes: an empty list against a list holding one empty
    // string.
    without->LoadTextTable("notice");
    EXPECT_TRUE(loads.empty());

    LanguageFileLoader languages;
    ServiceLocator::Register(languages);
    const Ref<NoticePopup> popup = Popup();
    popup->LoadTextTable("no_such_table");
    EXPECT_EQ(loads, std::vector<std::string>{""});
}

}  // namespace
