/*
 * Builds list items while their object is inactive, wakes them, and then drives them through their
 * button and their selection value. An accepted click reaches the ClickCallback, the Clicked event
 * and the OnClicked hook, while a locked or non-clickable item stops it before them. Selecting an
 * item brings back the highlight colour it had before waking and shows its marker. A group item is
 * checked for its click event and its highlight alone.
 */
#include "game/ui/list_item_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/list_group_item_view.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Logs the two overridden hooks in the order they run, so a test can check how often each ran as
// well as that it ran.
class RecordingItem : public ListItemView {
public:
    void Refresh() override { calls.push_back("refresh"); }
    void OnClicked() override { calls.push_back("clicked"); }
    std::vector<std::string> calls;
};

class ListItemViewTest : public platform::testing::RuntimeTest {
protected:
    // The item's parts are assigned while its object is inactive, before it wakes.
    Ref<RecordingItem> makeItem(bool clickable = true) {
        Ref<GameObject> object = GameObject::Create("Item");
        // Switched off before the component is added: on an active object the item would wake with
        // no button or highlight assigned yet.
        object->SetActive(false);
        Ref<RecordingItem> item = object->AddComponent<RecordingItem>();
        item->Button = object->AddComponent<platform::Button>();
        Ref<GameObject> highlight = GameObject::Create("Highlight");
        highlight->transform().SetParent(&object->transform());
        item->Highlight = highlight->AddComponent<platform::Graphic>();
        // Red and green differ from each other and from zero, so the restored colour can be told
        // from a default white or a cleared one.
        item->Highlight->setColor({1.0f, 0.5f, 0.0f, 1.0f});
        Ref<GameObject> marker = GameObject::Create("Marker");
        marker->transform().SetParent(&object->transform());
        item->SelectionMarker = marker->AddComponent<platform::Graphic>();
        // Has to be set before the activation below, because one test looks at the marker as the
        // wake-up left it.
        item->Clickable = clickable;
        object->SetActive(true);
        return item;
    }
};

TEST_F(ListItemViewTest, ALockedItemIgnoresAClickEntirely) {
    Ref<RecordingItem> item = makeItem();
    int callbacks = 0;
    int events = 0;
    item->ClickCallback = [&](ListItemView&) { ++callbacks; };
    const Delegate<ListItemView&> onClicked = [&](ListItemView&) { ++events; };
    item->Clicked.Add(onClicked);
    item->Locked = true;
    item->Button->Click();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(item->calls.empty());

    item->Locked = false;
    std::vector<std::string> order;
    item->ClickCallback = [&](ListItemView& clicked) {
        order.push_back("callback " + std::to_string(clicked.Index));
    };
    // The event handler added earlier is still attached, so events goes from 0 to 1. A result of 2
    // would mean the click made while locked had been kept and delivered later.
    item->Button->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"callback 0"}));
    EXPECT_EQ(item->calls, (std::vector<std::string>{"clicked"}));
    EXPECT_EQ(events, 1);
}

TEST_F(ListItemViewTest, SelectionRestoresTheSavedHighlightAndShowsTheMarker) {
    Ref<RecordingItem> item = makeItem();
    // Waking has already made the highlight transparent; the colour set in makeItem returns only
    // with a selection.
    EXPECT_EQ(item->Highlight->color().a, 0.0f);
    EXPECT_FALSE(item->SelectionMarker->gameObject().activeSelf());
    item->Selected().set_Value(true);
    EXPECT_EQ(item->Highlight->color().r, 1.0f);
    EXPECT_EQ(item->Highlight->color().g, 0.5f);
    EXPECT_TRUE(item->SelectionMarker->gameObject().activeSelf());
    item->Selected().set_Value(false);
    EXPECT_EQ(item->Highlight->color().a, 0.0f);
    EXPECT_FALSE(item->SelectionMarker->gameObject().activeSelf());
}

TEST_F(ListItemViewTest, ANonClickableItemHidesItsMarkerAndIgnoresClicks) {
    Ref<RecordingItem> item = makeItem(false);
    EXPECT_FALSE(item->SelectionMarker->gameObject().activeSelf());
    item->Button->Click();
    EXPECT_TRUE(item->calls.empty());
}

TEST_F(ListItemViewTest, SetDataRefreshesEveryTime) {
    Ref<RecordingItem> item = makeItem();
    const Ref<GameObject> data = GameObject::Create("Data");
    item->SetData(data);
    // The same object is set again on purpose: there is no shortcut for equal data, so a caller
    // can use SetData to redraw an object whose contents changed.
    item->SetData(data);
    EXPECT_EQ(item->calls, (std::vector<std::string>{"refresh", "refresh"}));
    EXPECT_EQ(item->Data(), data);
}

TEST_F(ListItemViewTest, AGroupItemRaisesClicksAndHighlightsOnly) {
    Ref<GameObject> object = GameObject::Create("Group");
    object->SetActive(false);
    Ref<ListGroupItemView> item = object->AddComponent<ListGroupItemView>();
    item->Button = object->AddComponent<platform::Button>();
    item->Highlight = object->AddComponent<platform::Graphic>();
    object->SetActive(true);
    int events = 0;
    item->Clicked.Add([&](ListGroupItemView&) { ++events; });
    item->Button->Click();
    EXPECT_EQ(events, 1);
    item->Selected().set_Value(true);
    EXPECT_EQ(item->Highlight->color().a, 1.0f);
    // Switched off after waking, so the flag must be read at each click: the second click leaves
    // events at 1.
    item->Clickable = false;
    item->Button->Click();
    EXPECT_EQ(events, 1);
}

}  // namespace
