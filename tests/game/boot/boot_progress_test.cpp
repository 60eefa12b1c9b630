// Boot progress: a report of (remaining, total) fills the bar to 1 - remaining / total and shows the whole
// percent; a total below 1 changes nothing; without a view nothing happens.
#include "game/boot/boot_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ui/loading_progress_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

struct ProgressCase {
    int remaining;
    int total;
    const char* percent;  // "" when the display keeps its previous state
};

class BootProgressTest : public platform::testing::RuntimeTest,
                         public ::testing::WithParamInterface<ProgressCase> {
protected:
    BootProgressTest() {
        const platform::Ref<platform::GameObject> object = platform::GameObject::Create("BootProgress");
        view = object->AddComponent<LoadingProgressView>();
        view->Bar.Fill = platform::GameObject::Create("Fill")->AddComponent<platform::Image>();
        view->Bar.Percent = platform::GameObject::Create("Percent")->AddComponent<platform::Text>();
        // A marker text that no report produces, so an untouched label can be told from one set to
        // 0%.
        view->Bar.Percent->setText("before");
        progress = object->AddComponent<BootProgress>();
        progress->View = view;
    }
    platform::Ref<LoadingProgressView> view;
    platform::Ref<BootProgress> progress;
};

TEST_P(BootProgressTest, AReportShowsTheWholePercentDone) {
    progress->SetProgress(GetParam().remaining, GetParam().total);
    const std::string expected = *GetParam().percent ? GetParam().percent : "before";
    EXPECT_EQ(view->Bar.Percent->text(), expected);
}

// With 7 of 15 remaining the bar is at 1 - 7/15 = 0.533, shown as 53%. The last case has a total
// of 0: it must be turned away before the division, and its empty string makes the test expect the
// marker text.
INSTANTIATE_TEST_SUITE_P(Reports, BootProgressTest,
                         ::testing::Values(ProgressCase{4, 4, "0%"}, ProgressCase{1, 4, "75%"},
                                           ProgressCase{0, 15, "100%"}, ProgressCase{7, 15, "53%"},
                                           ProgressCase{1, 0, ""}));

TEST_F(BootProgressTest, AnEmptyBarAtTheStartOfAPhase) {
    // All four steps are still remaining, so the fill must be 0. The image is checked directly
    // here, since the cases above look at the label alone.
    progress->SetProgress(4, 4);
    EXPECT_FLOAT_EQ(view->Bar.Fill->fillAmount(), 0.0f);
}

TEST_F(BootProgressTest, WithoutAViewNothingHappens) {
    // Only the progress loses its view. The fixture keeps its own reference, through which the
    // label can still be read to show that neither call reached it.
    progress->View = nullptr;
    progress->SetProgress(1, 4);
    progress->SetMessage(std::string("Loading"));
    EXPECT_EQ(view->Bar.Percent->text(), "before");
}

}  // namespace
