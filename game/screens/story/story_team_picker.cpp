/*
 * Runs the team selection before a story chapter: it shows what the chapter holds, compares the
 * team with the recommended power and starts the chapter. Open fills the panel through
 * RefreshChapter, which ends in the power, completion and reward refreshes; clicks and Confirm
 * then update the hint, and Confirm the power as well. Chapter has to be set before Open, because
 * the texts and counts are read from it there. StartChapter goes through a team check and a
 * borrowed-fighter check before it reaches the story service.
 */
#include "game/screens/story/story_team_picker.h"

#include <string>

#include "game/data/catalog_item_definition.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/data/chapter_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/resource_cache.h"
#include "game/data/story_node.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/ui/system_dialog.h"
#include "platform/core/text_format.h"

void StoryTeamPicker::Open(const UnitPickerRequest& request, int a, int b) {
    UnitPickerPanel::Open(request, a, b);
    if (Chapter && Chapter->get_Definition()) {
        if (ChapterName) ChapterName->setText(Chapter->get_Definition()->Name);
        if (ChapterText) ChapterText->setText(Chapter->get_Definition()->Description);
    }
    if (SecondaryPanel) SecondaryPanel->SetActive(false);
    UpdateHint(request.Source != nullptr);
    RefreshChapter();
}

void StoryTeamPicker::UpdateHint(bool hasSource) {
    if (!Hint) return;
    const StoryService* story = StoryService::Instance();
    const bool noTeam = !story || story->GetTeam().empty();
    const bool selected =
        (TeamList && TeamList->HasSelection()) || (BorrowList && BorrowList->HasSelection());
    // The hint needs a story service without a team, or no service at all. Then hasSource false
    // shows it whatever is selected, while hasSource true hides it as soon as either list has a
    // selection.
    Hint->SetActive(noTeam && (!hasSource || !selected));
}

// Remembers a graphic's colour the first time it is asked for, so that call has to come before the
// graphic is tinted. fighterClass indexes the arrays unchecked and must lie from 0 to below
// kFighterClassCount. An unset graphic is remembered as white.
const platform::Color& StoryTeamPicker::ClassColor(int fighterClass) {
    std::optional<platform::Color>& remembered = classColors_[static_cast<std::size_t>(fighterClass)];
    if (!remembered) {
        const platform::Ref<platform::Graphic>& graphic =
            ClassGraphics[static_cast<std::size_t>(fighterClass)];
        remembered = graphic ? graphic->color() : platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    return *remembered;
}

void StoryTeamPicker::RefreshChapter() {
    std::array<int, StoryNames::kFighterClassCount> counts{};
    if (Chapter) {
        for (const std::shared_ptr<StoryNode>& node : Chapter->get_Nodes()) {
            const std::shared_ptr<OwnedUnitModel> opponent = node ? node->get_Opponent() : nullptr;
            if (!opponent || !opponent->get_Definition()) continue;
            const int fighterClass = static_cast<int>(opponent->get_Definition()->FighterClass);
            if (fighterClass < 0 || fighterClass >= StoryNames::kFighterClassCount) {
                // The counts hold four classes; one warning per picker is enough.
                if (!classWarned_)
                    DebugLog::LogWarning(
                        platform::Format(StoryNames::kOpponentClassOutOfRange, {fighterClass}));
                classWarned_ = true;
                continue;
            }
            ++counts[static_cast<std::size_t>(fighterClass)];
        }
    }
    // Opponents of classes 0, 0 and 2 give the counts 2, 0, 1, 0, so the graphics of classes 1 and
    // 3 take kNoOpponentColor and the others their own colour.
    for (int j = 0; j < StoryNames::kFighterClassCount; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        if (ClassCounts[slot])
            ClassCounts[slot]->setText(platform::Format(StoryNames::kClassCountFormat, {counts[slot]}));
        if (!ClassGraphics[slot]) continue;
        // Fetched even when the count is zero: otherwise kNoOpponentColor could be written first
        // and later be remembered as the class's own colour.
        const platform::Color own = ClassColor(j);
        ClassGraphics[slot]->setColor(counts[slot] < 1 ? kNoOpponentColor : own);
    }
    // The last node in the chapter's list supplies the opponent shown in detail.
    if (DetailView && Chapter && !Chapter->get_Nodes().empty() && Chapter->get_Nodes().back())
        DetailView->SetUnit(Chapter->get_Nodes().back()->get_Opponent());
    RefreshPower();
    RefreshCompletion();
    RefreshReward();
}

void StoryTeamPicker::RefreshPower() {
    const int team =
        OwnedUnitModel::GetTeamPower(TeamList ? TeamList->SelectedUnits() : UnitListView::Members{});
    const int recommended =
        Chapter && Chapter->get_Definition() ? Chapter->get_Definition()->RecommendedPower : 0;
    if (TeamPower) TeamPower->setText(std::to_string(team));
    if (RecommendedPower) RecommendedPower->setText(std::to_string(recommended));
    // Equal power still counts as weak: a team of 5000 against a recommended 5000 gets WeakColor.
    if (PowerGraphic) PowerGraphic->setColor(recommended < team ? StrongColor : WeakColor);
}

void StoryTeamPicker::RefreshCompletion() {
    if (!Completion || !Chapter) return;
    // The cast cuts off the fraction, so a completion of 0.999 shows as 99 and not 100.
    Completion->setText(platform::Format(StoryNames::kCompletionFormat,
                                         {static_cast<int>(Chapter->GetCompletion() * 100.0f)}));
}

void StoryTeamPicker::RefreshReward() {
    if (!Chapter) return;
    const std::shared_ptr<CatalogItemDefinition> reward = Chapter->GetRewardItem();
    if (!reward) return;
    if (RewardIcon) RewardIcon->setSprite(ResourceCache::GetSprite(reward->IconName));
    if (RewardName) RewardName->setText(reward->DisplayName);
}

void StoryTeamPicker::Confirm() {
    UnitPickerPanel::Confirm();
    UpdateHint(false);
    RefreshPower();
}

void StoryTeamPicker::OnItemClicked(UnitListView::Entry& entry) {
    UnitPickerPanel::OnItemClicked(entry);
    // Selected is read after the base has handled the click and takes the place of the source
    // flag.
    UpdateHint(entry.Selected);
}

// The callbacks do not cover every ending: a refused team, an unusable borrowed fighter and a
// failed borrow check call neither, the last two showing a dialog from here. onError reports a
// missing server or story service and is also handed on to the story service.
void StoryTeamPicker::StartChapter(const std::function<void()>& onDone,
                                   const std::function<void(const std::string&)>& onError) {
    const UnitListView::Members units = TeamList ? TeamList->SelectedUnits() : UnitListView::Members{};
    TeamService* teams = ServiceLocator::Find<TeamService>();
    // The team service shows its own dialog when it refuses the team.
    if (!teams || !teams->ValidateTeam(units)) return;
    ServerApiFacade* server = ServerApiFacade::Instance();
    if (!server) {
        if (onError) onError(StoryNames::kTeamNotFoundMessage);
        return;
    }
    const platform::Ref<StoryTeamPicker> self(this);
    server->CanUseBorrowedFighter(
        units,
        [self, units, onDone, onError](bool usable) {
            // If the picker is gone when the answer comes, the chapter is not started and neither
            // callback runs.
            if (!self) return;
            if (!usable) {
                SystemDialog::Show(StoryNames::kTeamNotFoundTitle, StoryNames::kTeamNotFoundMessage,
                                   StoryNames::kTeamNotFoundButton);
                return;
            }
            StoryService* story = StoryService::Instance();
            if (!story) {
                if (onError) onError(StoryService::kNoTeams);
                return;
            }
            story->StartChapter(
                &units, self->Chapter,
                [self, onDone] {
                    if (self) self->UpdateHint(false);
                    if (onDone) onDone();
                },
                onError);
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}

bool StoryTeamPicker::Back() {
    // False tells the caller that there was no secondary panel to close.
    if (!SecondaryPanel || !SecondaryPanel->activeSelf()) return false;
    CloseSecondary(*SecondaryPanel);
    UpdateHint(false);
    return true;
}
