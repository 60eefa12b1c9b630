#include "game/screens/menu/menu_page_types.h"

#include "game/screens/menu/leaderboard_screen.h"
#include "game/screens/menu/leaderboard_view.h"
#include "game/ui/animated_panel.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

void RegisterMenuPageTypes(platform::TypeRegistry& registry) {
    if (registry.find<LeaderboardScreen>()) return;
    registry.add<LeaderboardRowView>("LeaderboardRowView")
        .base<ListItemView>()
        .field("Portrait", &LeaderboardRowView::Portrait)
        .field("RankText", &LeaderboardRowView::RankText)
        .field("NameText", &LeaderboardRowView::NameText)
        .field("FighterText", &LeaderboardRowView::FighterText)
        .field("ScoreText", &LeaderboardRowView::ScoreText);
    using RowListContent = platform::Ref<platform::Transform> LeaderboardRowList::*;
    registry.add<LeaderboardRowList>("LeaderboardRowList")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<RowListContent>(&UIListViewBase::ContentParent));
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
    registry.add<LeaderboardScreen>("LeaderboardScreen")
        .base<ViewController>()
        .field("Board", &LeaderboardScreen::Board)
        .field("StatKind", &LeaderboardScreen::StatKind)
        .field("TabIndex", &LeaderboardScreen::TabIndex)
        .field("Panel", &LeaderboardScreen::Panel);
}
