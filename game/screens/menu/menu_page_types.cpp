/*
 * Describes the menu page classes to the type registry, each under a string name with a base type
 * and the member pointers of its registered fields. Everything happens in one call, which does
 * nothing when the leaderboard screen is already known. State that the classes build while
 * running, such as models, callbacks and bound entries, is left out of the field lists. Member
 * pointers are checked by the compiler, but the strings beside them are not.
 */
#include "game/screens/menu/menu_page_types.h"

#include "game/debug/views/card_icon_view.h"
#include "game/debug/views/id_record_list.h"
#include "game/debug/views/model_holder_view.h"
#include "game/screens/menu/chest_page_list.h"
#include "game/screens/menu/fighter_notices.h"
#include "game/screens/menu/inbox_reader.h"
#include "game/screens/menu/inbox_screen.h"
#include "game/screens/menu/leaderboard_screen.h"
#include "game/screens/menu/leaderboard_view.h"
#include "game/screens/menu/menu_panel_controllers.h"
#include "game/screens/menu/opponent_page.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/animated_panel.h"
#include "game/ui/inbox_attachment_view.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

void RegisterMenuPageTypes(platform::TypeRegistry& registry) {
    // One type stands for the whole batch, so a repeated call adds nothing twice. If
    // LeaderboardScreen were registered on its own beforehand, this test would skip all the other
    // types here too.
    if (registry.find<LeaderboardScreen>()) return;
    // The names are separate from the C++ identifiers. Renaming a member forces a change to its
    // pointer, while the string beside it compiles unchanged, so whether the string changes as
    // well has to be decided on purpose.
    registry.add<LeaderboardRowView>("LeaderboardRowView")
        .base<ListItemView>()
        .field("Portrait", &LeaderboardRowView::Portrait)
        .field("RankText", &LeaderboardRowView::RankText)
        .field("NameText", &LeaderboardRowView::NameText)
        .field("FighterText", &LeaderboardRowView::FighterText)
        .field("ScoreText", &LeaderboardRowView::ScoreText);
    using RowListContent = platform::Ref<platform::Transform> LeaderboardRowList::*;
    // ContentParent is inherited, and naming it through UIListViewBase does not give a pointer to
    // a member of LeaderboardRowList. The cast converts it to one, so that the field is described
    // as belonging to the registered class. The inbox and opponent lists below do the same.
    registry.add<LeaderboardRowList>("LeaderboardRowList")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<RowListContent>(&UIListViewBase::ContentParent));
    // Tag and ResetTime are not fields here: the first arrives through SetTag, and the second
    // belongs to the board being shown.
    registry.add<LeaderboardView>("LeaderboardView")
        .base<TrackedView>()
        .field("RowList", &LeaderboardView::RowList)
        .field("LoadingIndicator", &LeaderboardView::LoadingIndicator)
        .field("CountdownText", &LeaderboardView::CountdownText)
        .field("OwnRank", &LeaderboardView::OwnRank)
        .field("OwnPortrait", &LeaderboardView::OwnPortrait)
        .field("OwnName", &LeaderboardView::OwnName)
        .field("OwnFighterName", &LeaderboardView::OwnFighterName)
        .field("OwnScore", &LeaderboardView::OwnScore)
        .field("BoardLabel", &LeaderboardView::BoardLabel)
        .field("BoardOptionA", &LeaderboardView::BoardOptionA)
        .field("BoardOptionsClosed", &LeaderboardView::BoardOptionsClosed)
        .field("BoardOptionB", &LeaderboardView::BoardOptionB)
        .field("TypeLabel", &LeaderboardView::TypeLabel)
        .field("TypeOptionA", &LeaderboardView::TypeOptionA)
        .field("TypeOptionsClosed", &LeaderboardView::TypeOptionsClosed)
        .field("TypeOptionB", &LeaderboardView::TypeOptionB);
    // Dirty is not registered, so a newly made screen starts with the true of its initializer and
    // counts as not yet loaded.
    registry.add<LeaderboardScreen>("LeaderboardScreen")
        .base<ViewController>()
        .field("Board", &LeaderboardScreen::Board)
        .field("StatKind", &LeaderboardScreen::StatKind)
        .field("TabIndex", &LeaderboardScreen::TabIndex)
        .field("Panel", &LeaderboardScreen::Panel);
    registry.add<InboxAttachmentView>("InboxAttachmentView")
        .base<BaseBehaviour>()
        .field("NameText", &InboxAttachmentView::NameText)
        .field("AmountText", &InboxAttachmentView::AmountText);
    registry.add<InboxItemView>("InboxItemView")
        .base<ListItemView>()
        .field("RowButton", &InboxItemView::RowButton)
        .field("TitleText", &InboxItemView::TitleText)
        .field("SubtitleText", &InboxItemView::SubtitleText)
        .field("DateText", &InboxItemView::DateText);
    using InboxListContent = platform::Ref<platform::Transform> InboxListView::*;
    // Unlike the leaderboard's row list, this one also registers its item template, as the
    // opponent list does.
    registry.add<InboxListView>("InboxListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<InboxListContent>(&UIListViewBase::ContentParent))
        .field("ItemTemplate", &InboxListView::ItemTemplate);
    // The prefabs are separate fields, so a new kind of attachment with its own prefab needs a
    // member in the class and an entry here.
    registry.add<InboxMessageView>("InboxMessageView")
        .base<TrackedView>()
        .field("TitleText", &InboxMessageView::TitleText)
        .field("BodyText", &InboxMessageView::BodyText)
        .field("PageText", &InboxMessageView::PageText)
        .field("CloseButton", &InboxMessageView::CloseButton)
        .field("ForwardButton", &InboxMessageView::ForwardButton)
        .field("PreviousButton", &InboxMessageView::PreviousButton)
        .field("DeleteButton", &InboxMessageView::DeleteButton)
        .field("AttachmentRoot", &InboxMessageView::AttachmentRoot)
        .field("AttachmentContainer", &InboxMessageView::AttachmentContainer)
        .field("FighterPrefab", &InboxMessageView::FighterPrefab)
        .field("GearPrefab", &InboxMessageView::GearPrefab)
        .field("ShardPrefab", &InboxMessageView::ShardPrefab)
        .field("CurrencyPrefab", &InboxMessageView::CurrencyPrefab)
        .field("EntryPrefab", &InboxMessageView::EntryPrefab)
        .field("BoostPrefab", &InboxMessageView::BoostPrefab);
    registry.add<InboxReader>("InboxReader").base<ViewController>().field("View", &InboxReader::View);
    // The base is platform::Behaviour itself, not the BaseBehaviour used by the opponent page. The
    // base given here has to agree with the class declaration if either changes.
    registry.add<InboxScreen>("InboxScreen")
        .base<platform::Behaviour>()
        .field("Container", &InboxScreen::Container)
        .field("ListPrefab", &InboxScreen::ListPrefab)
        .field("ReaderPrefab", &InboxScreen::ReaderPrefab)
        .field("TabIndex", &InboxScreen::TabIndex)
        .field("Panel", &InboxScreen::Panel);
    // Entry and the two actions are left out because they change with the bound data:
    // OnDataChanged sets the entry, and OpponentPage::ApplyItemActions sets the actions.
    registry.add<OpponentItemView>("OpponentItemView")
        .base<ListItemView>()
        .field("UnitView", &OpponentItemView::UnitView)
        .field("AddButton", &OpponentItemView::AddButton)
        .field("RemoveButton", &OpponentItemView::RemoveButton)
        .field("NameText", &OpponentItemView::NameText)
        .field("LevelText", &OpponentItemView::LevelText);
    using OpponentListContent = platform::Ref<platform::Transform> OpponentListView::*;
    // The list has its own TabIndex and Panel beside those of the page. Each compares a tab change
    // with its own index, so moving the page to another tab means changing both values.
    registry.add<OpponentListView>("OpponentListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<OpponentListContent>(&UIListViewBase::ContentParent))
        .field("ItemTemplate", &OpponentListView::ItemTemplate)
        .field("TabIndex", &OpponentListView::TabIndex)
        .field("Panel", &OpponentListView::Panel);
    // Group and List are absent because the page finds the group in Awake and creates the list in
    // Setup. Parent and ListPrefab are what Setup needs; without either it creates no list.
    registry.add<OpponentPage>("OpponentPage")
        .base<BaseBehaviour>()
        .field("Parent", &OpponentPage::Parent)
        .field("ListPrefab", &OpponentPage::ListPrefab)
        .field("TabIndex", &OpponentPage::TabIndex)
        .field("Panel", &OpponentPage::Panel);
    // View may stay unset, since Initialize then looks for the component on the same object.
    // CardPrefab has no such fallback: without it FillDeck creates no cards.
    registry.add<ActiveDeckController>("ActiveDeckController")
        .base<ViewController>()
        .field("View", &ActiveDeckController::View)
        .field("CardPrefab", &ActiveDeckController::CardPrefab);
    registry.add<PanelModelController>("PanelModelController")
        .base<ViewController>()
        .field("View", &PanelModelController::View);
    // View is optional here as well, with the same component lookup in Initialize.
    registry.add<ChestScreenController>("ChestScreenController")
        .base<ViewController>()
        .field("View", &ChestScreenController::View);
    // The last three types add only a name and a base, with no fields of their own.
    registry.add<ChestPageList>("ChestPageList").base<ItemPageList>();
    registry.add<FighterTicketNotice>("FighterTicketNotice").base<NoticePanelBase>();
    registry.add<FighterUnlockNotice>("FighterUnlockNotice").base<NoticePanelBase>();
}
