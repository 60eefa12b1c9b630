/*
 * Fills the results screen from separate calls: the battle result, the progress gauge, the
 * leaderboard position and the rewards. SetProgress keeps its numbers in the view, because the
 * rank-up dialog draws the gauge a second time from them, so it has to run before ShowRankUp. Both
 * reward sources are turned into the same entry type and end in FillRewards, which plays the item
 * effects once the list is built. The view also remembers the dialog it opened until that dialog
 * closes.
 */
#include "game/debug/views/results_screen_view.h"

#include <algorithm>
#include <cmath>

#include "game/backend/reward_summary.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/battle_result.h"
#include "game/data/catalog_item_model.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/leaderboard_record.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/debug/views/reward_preview_view.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/text_format.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"

namespace {

// Banners are optional, so an unset one is skipped.
void ShowObject(const platform::Ref<platform::Component>& component, bool shown) {
    if (component) GameObjectUtil::SetActiveIfChanged(component->gameObject(), shown);
}

void SetFigure(const platform::Ref<AnimatedNumberText>& figure, float value) {
    if (figure) figure->SetValue(value);
}

// The damage an entry's fighter took in the battle.
float DamageOf(const BattlePlayerEntry& entry) {
    const std::shared_ptr<OwnedUnitModel>& unit = entry.get_Unit();
    // Start HP 500 with 120 left gives 380; an entry without a unit counts as 0 HP left, which
    // gives the full 500.
    return static_cast<float>(entry.get_StartHp() - (unit ? unit->get_Hp() : 0));
}

std::string ItemIdOf(const ItemModel& model) {
    // The definition is checked before the id is asked for; a model lacking either part gets an
    // empty id.
    return model.Data && model.Data->Definition ? model.Data->get_ItemId() : std::string();
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which bytes outside ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void ResultsScreenView::Bind(std::shared_ptr<ScreenModel> model) {
    // Looked up before the base binds, so the panel group is already in place while the model is
    // being bound.
    PanelGroup = gameObject().GetComponent<AnimatedPanelGroup>();
    BoundView::Bind(std::move(model));
}

void ResultsScreenView::SetLoading(bool loading) {
    if (LoadingObject) LoadingObject->SetActive(loading);
    // Content and loading object are always opposites, so exactly one of the two is meant to be
    // visible.
    if (ContentObject) ContentObject->SetActive(!loading);
}

void ResultsScreenView::SetProgressHidden(bool hidden) {
    if (ProgressPanel) ProgressPanel->SetActive(!hidden);
}

void ResultsScreenView::ShowResult(const BattleResult* result) {
    if (!result) {
        // A null result resets the units, banners, time and figures instead of keeping those of an
        // earlier battle.
        ClearResult();
        return;
    }
    // Winner 0 is a win and 1 a loss; any other value keeps the empty title and kOtherColor chosen
    // above.
    const std::int32_t kind = result->get_Winner();
    const char* title = "";
    platform::Color color = kOtherColor;
    if (kind == 1) {
        title = kLossTitle;
        color = Kind1Color;
    } else if (kind == 0) {
        title = kWinTitle;
        color = Kind0Color;
    }
    ShowObject(BannerA, kind == 0);
    // Covers the loss as well as every other outcome, so one banner is always on after a result.
    ShowObject(BannerB, kind != 0);
    if (TitleText) {
        TitleText->setText(title);
        TitleText->setColor(color);
    }
    const float seconds = result->get_RoundTime();
    // Both parts are cut, not rounded: 125.7 seconds gives 2 minutes and 5 seconds.
    const int minutes = static_cast<int>(std::trunc(seconds / 60.0f));
    const int secondsPart = static_cast<int>(std::trunc(seconds)) % 60;
    if (TimeText)
        TimeText->setText(platform::Format(kTimeFormat, {std::to_string(minutes), std::to_string(secondsPart)}));

    const std::shared_ptr<BattlePlayerControllers>& match = result->get_Match();
    // Title, banners and time are already set here; without a match the unit views and figures
    // keep what they showed.
    if (!match) return;
    const auto& entries = match->Entries;
    // Entry 0 is the player and entry 1 the opponent. Each is checked on its own, so a match with
    // just one entry still fills the player's side.
    if (entries.size() > 1 && entries[1]) {
        if (OpponentUnitView) OpponentUnitView->SetUnit(entries[1]->get_Unit());
        SetFigure(OpponentFigure, DamageOf(*entries[1]));
    }
    if (!entries.empty() && entries[0]) {
        if (PlayerUnitView) PlayerUnitView->SetUnit(entries[0]->get_Unit());
        SetFigure(PlayerFigure, DamageOf(*entries[0]));
        SetFigure(ThirdFigure, static_cast<float>(entries[0]->get_MaxComboDamage()));
    }
}

void ResultsScreenView::ClearResult() {
    if (PlayerUnitView) PlayerUnitView->SetUnit(nullptr);
    if (OpponentUnitView) OpponentUnitView->SetUnit(nullptr);
    ShowObject(BannerA, false);
    ShowObject(BannerB, false);
    if (TimeText) TimeText->setText("");
    SetFigure(OpponentFigure, 0.0f);
    SetFigure(PlayerFigure, 0.0f);
    SetFigure(ThirdFigure, 0.0f);
}

void ResultsScreenView::SetProgress(const Amounts& amounts, std::int32_t progressBefore, bool promoted) {
    // Amounts without the progress key count as a gain of 0, and the gauge then stays at its start
    // value.
    const auto found = amounts.find(kProgressKey);
    progressBefore_ = progressBefore;
    progressGained_ = found == amounts.end() ? 0 : found->second;
    UpdateProgress(progressBefore_, progressGained_, promoted);
}

MainDataService* ResultsScreenView::Thresholds() const {
    // A service set on the view takes precedence over the registered one; the result can be null.
    return MainData ? MainData : ServiceLocator::Find<MainDataService>();
}

void ResultsScreenView::UpdateProgress(std::int32_t before, std::int32_t gained, bool promoted) {
    std::int32_t current = 0;
    std::int32_t following = 0;
    std::int32_t previous = 0;
    MainDataService* const mainData = Thresholds();
    if (mainData) mainData->GetLevelRange(current, following, previous);
    // After a promotion the gauge covers the level just finished, so the bounds move down by one.
    // With bounds 0, 100 and 250, a start of 80 and a gain of 40, the promoted call has the range
    // 0 to 100, starts at 80 and ends at 100, since 120 is capped. The later call without
    // promotion has the range 100 to 250, a maximum of 150, and ends at 20.
    const std::int32_t low = promoted ? previous : current;
    const std::int32_t high = promoted ? current : following;
    const float max = static_cast<float>(high - low);
    if (ProgressGauge) {
        ProgressGauge->SetMaxValue(max);
        // The start value goes in with Instant on and the end value with it off. The end value
        // must come second, as it is the one the gauge is left with.
        ProgressGauge->Instant = true;
        ProgressGauge->SetValue(static_cast<float>(before - low));
        ProgressGauge->Instant = false;
        // Only the upper end is capped here.
        ProgressGauge->SetValue(std::min(max, static_cast<float>(before - low + gained)));
    }
    // Without the service the rank text is left as it is.
    if (mainData) SetRankText(mainData->Level.get_Value());
}

void ResultsScreenView::SetRankText(std::int32_t rank) {
    if (RankText) RankText->setText(platform::Format(kRankFormat, {std::to_string(rank)}));
}

void ResultsScreenView::ShowRankUp(std::int32_t rank) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    const platform::Ref<ResultsScreenView> self(this);
    // The dialog arrives through a callback, so the view is checked again before it is used.
    stack->Open(kRankUpDialog, [self, rank](DialogBase* dialog) {
        if (self) self->OnRankUpOpened(dialog, rank);
    });
}

void ResultsScreenView::OnRankUpOpened(DialogBase* dialog, std::int32_t rank) {
    if (!dialog) return;
    // Remembered so that CloseOpenDialog can find it.
    openDialog_ = platform::Ref<DialogBase>(dialog);
    if (const platform::Ref<RewardPreviewView> preview =
            dialog->gameObject().GetComponentInChildren<RewardPreviewView>(true)) {
        preview->SetCount(rank);
        preview->gameObject().SetActive(true);
    }
    // Redraws the gauge for the new level from the numbers SetProgress stored, this time with the
    // current level's own bounds.
    UpdateProgress(progressBefore_, progressGained_, false);
    // Forget the dialog when it closes, then let the view stack forget it too.
    const platform::Ref<ResultsScreenView> self(this);
    // The callback already on the dialog is moved out and called from the new one; overwriting it
    // would leave the stack uninformed of the close.
    std::function<void(DialogBase&)> stackCallback = std::move(dialog->CloseCallback);
    dialog->CloseCallback = [self, stackCallback = std::move(stackCallback)](DialogBase& closed) {
        // The comparison keeps a dialog opened in the meantime from being forgotten when an older
        // one closes.
        if (self && self->openDialog_.get() == &closed) self->openDialog_ = nullptr;
        if (stackCallback) stackCallback(closed);
    };
    // The stack attaches a dialog hidden; its opener shows it.
    dialog->gameObject().SetActive(true);
}

bool ResultsScreenView::CloseOpenDialog() {
    if (!openDialog_) return false;
    const platform::Ref<DialogBase> dialog = openDialog_;
    // Cleared before Close, so the close callback finds nothing left to forget here and only
    // passes the event on. The local reference is what the call then uses.
    openDialog_ = nullptr;
    dialog->Close();
    // True tells the caller that a dialog was open and has been told to close.
    return true;
}

void ResultsScreenView::SetLeaderboardEntry(const LeaderboardEntryRecord& entry) {
    // Of the whole record only the position is shown.
    if (LeaderboardText)
        LeaderboardText->setText(platform::Format(kLeaderboardFormat, {std::to_string(entry.Position)}));
}

void ResultsScreenView::SetPortrait(const platform::Sprite* sprite) {
    if (Portrait) Portrait->setSprite(sprite ? sprite->name() : std::string());
}

void ResultsScreenView::Decorate(IconAmountEntry& entry, const std::string& code) const {
    // The match is exact, including case, and an entry with any other code stays undecorated.
    if (code == kSpecialCodeA) {
        entry.set_Decoration(SpecialPrefabA);
        entry.DecorationValue = SpecialValueA;
    } else if (code == kSpecialCodeB) {
        entry.set_Decoration(SpecialPrefabB);
        entry.DecorationValue = SpecialValueB;
    }
}

void ResultsScreenView::ShowRewardAmounts(const Amounts& amounts) {
    std::vector<std::shared_ptr<IconAmountEntry>> entries;
    entries.reserve(amounts.size());
    for (const auto& [key, amount] : amounts) {
        auto entry = std::make_shared<IconAmountEntry>(std::string(), ResourceCache::GetIconSprite(key), amount);
        // The icon is looked up with the key as given; only the code used for the decoration is
        // lowered. These entries carry no name or id text.
        Decorate(*entry, Lower(key));
        entries.push_back(std::move(entry));
    }
    FillRewards(entries);
}

void ResultsScreenView::ShowRewardSummary(const RewardSummary& summary) {
    std::vector<std::shared_ptr<IconAmountEntry>> entries;
    // The order of these loops is the order in the list: equipment, chests, catalog items, then
    // currencies. Null items are skipped.
    for (const auto& item : summary.Equipment) {
        if (item) entries.push_back(std::make_shared<IconAmountEntry>(ItemIdOf(*item), item->GetSprite(), item->GetAmount()));
    }
    for (const auto& item : summary.Chests) {
        if (item) entries.push_back(std::make_shared<IconAmountEntry>(ItemIdOf(*item), item->GetIcon(), item->GetAmount()));
    }
    for (const auto& item : summary.CatalogItems) {
        if (item) entries.push_back(std::make_shared<IconAmountEntry>(item->get_ItemId(), item->get_Icon(), item->GetAmount()));
    }
    for (const auto& item : summary.Currencies) {
        if (!item) continue;
        // Currencies carry their display name where the other kinds carry an item id, and they are
        // the only kind here that can be decorated.
        auto entry = std::make_shared<IconAmountEntry>(item->DisplayName, item->GetIcon(), item->Amount);
        Decorate(*entry, item->CurrencyCode);
        entries.push_back(std::move(entry));
    }
    FillRewards(entries);
}

void ResultsScreenView::FillRewards(const std::vector<std::shared_ptr<IconAmountEntry>>& entries) {
    if (!RewardList) return;
    // The callback holds the list rather than this view, and checks it again because the build may
    // end after the list is gone.
    const platform::Ref<IconAmountListView> list = RewardList;
    RewardList->SetEntries(entries, 0, [list] {
        if (!list) return;
        // The item views exist only once the build is done, so the effects are started from the
        // callback and not right after SetEntries.
        for (const platform::Ref<RewardItemView>& item : list->Items()) {
            if (item) item->PlayEffect();
        }
    });
}

void ResultsScreenView::ClearRewards() {
    if (RewardList) RewardList->ClearEntries();
}

void ResultsScreenView::RegisterType(platform::TypeRegistry& registry) {
    // PanelGroup is not among the fields, since Bind finds it on the view's own object.
    registry.add<ResultsScreenView>("ResultsScreenView")
        .base<TrackedView>()
        .field("BannerA", &ResultsScreenView::BannerA)
        .field("BannerB", &ResultsScreenView::BannerB)
        .field("TitleText", &ResultsScreenView::TitleText)
        .field("OpponentFigure", &ResultsScreenView::OpponentFigure)
        .field("PlayerFigure", &ResultsScreenView::PlayerFigure)
        .field("TimeText", &ResultsScreenView::TimeText)
        .field("ThirdFigure", &ResultsScreenView::ThirdFigure)
        .field("PlayerUnitView", &ResultsScreenView::PlayerUnitView)
        .field("OpponentUnitView", &ResultsScreenView::OpponentUnitView)
        .field("RankText", &ResultsScreenView::RankText)
        .field("ProgressGauge", &ResultsScreenView::ProgressGauge)
        .field("Portrait", &ResultsScreenView::Portrait)
        .field("LeaderboardArea", &ResultsScreenView::LeaderboardArea)
        .field("LeaderboardText", &ResultsScreenView::LeaderboardText)
        .field("RewardList", &ResultsScreenView::RewardList)
        .field("ClosingTime", &ResultsScreenView::ClosingTime)
        .field("LoadingObject", &ResultsScreenView::LoadingObject)
        .field("ProgressPanel", &ResultsScreenView::ProgressPanel)
        .field("ContentObject", &ResultsScreenView::ContentObject);
}
