// The story progress editor: rows for arcs, chapters and nodes, and how completing or clearing one row
// carries along its list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/story_progress.h"
#include "game/backend/services/story_service.h"
#include "game/boot/boot_types.h"
#include "game/boot/dev/story_progress_editor.h"
#include "game/data/story_arc.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Two arcs ("Arc 1" of five chapters "C1".."C5", "Arc 2" of one); every chapter has nodes 1 -> 2 -> 3.
class StoryProgressEditorTest : public platform::testing::RuntimeTest {
protected:
    // Order matters: service and arcs are in place and the editor's fields are set before the
    // tick, because the editor lists the arcs when it starts.
    StoryProgressEditorTest() {
        ServiceLocator::Clear();
        // The rows are copied through the type registry.
        RegisterBootTypes(platform::TypeRegistry::instance());
        service = GameObject::Create("Story")->AddComponent<StoryService>();
        ServiceLocator::Register(service);
        service->Progress = std::make_shared<StoryProgress>();
        AddArc("Arc 1", 5);
        AddArc("Arc 2", 1);
        // Runs once both arcs are in, so that the reset covers them and every test begins from the
        // same flags.
        service->Progress->ResetAll();

        const Ref<GameObject> prefab = GameObject::Create("Row");
        const Ref<ToggleBinderButton> row = prefab->AddComponent<ToggleBinderButton>();
        row->Button = prefab->AddComponent<platform::Button>();
        row->Label = prefab->AddComponent<platform::Text>();
        // Each toggle gets a child object of its own, while the button and the label sit on the
        // row itself. Instantiating the row copies the children with it.
        const Ref<GameObject> completed = GameObject::Create("Completed");
        completed->transform().SetParent(&prefab->transform(), false);
        row->CompletedToggle = completed->AddComponent<platform::Toggle>();
        const Ref<GameObject> locked = GameObject::Create("Locked");
        locked->transform().SetParent(&prefab->transform(), false);
        row->LockedToggle = locked->AddComponent<platform::Toggle>();

        editor = GameObject::Create("Editor")->AddComponent<StoryProgressEditor>();
        editor->RowPrefab = row;
        editor->ArcContainer = &GameObject::Create("Arcs")->transform();
        editor->ChapterContainer = &GameObject::Create("Chapters")->transform();
        editor->NodeContainer = &GameObject::Create("Nodes")->transform();
        editor->ArcLabel = GameObject::Create("ArcLabel")->AddComponent<platform::Text>();
        editor->ChapterLabel = GameObject::Create("ChapterLabel")->AddComponent<platform::Text>();
        tick();
    }
    ~StoryProgressEditorTest() override { ServiceLocator::Clear(); }

    // Chapter names start again at "C1" in every arc, so a label identifies a chapter only
    // together with the selected arc.
    void AddArc(const std::string& name, int chapters) {
        StoryArcRow arcRow;
        arcRow.textA = name;
        auto arc = std::make_shared<StoryArc>(std::make_shared<StoryArcDefinition>(arcRow));
        for (int c = 1; c <= chapters; ++c) {
            ChapterRow chapterRow;
            chapterRow.name = "C" + std::to_string(c);
            auto chapter = std::make_shared<StoryChapter>(std::make_shared<ChapterDefinition>(chapterRow));
            // The links upwards are plain pointers, while ownership runs downwards from arc to
            // chapter to node. Shared pointers in both directions would keep each other alive.
            chapter->Owner = arc.get();
            for (int n = 1; n <= 3; ++n) {
                StoryNodeRow nodeRow;
                nodeRow.nodeId = n;
                auto node = std::make_shared<StoryNode>(std::make_shared<StoryNodeDefinition>(nodeRow));
                node->NodeId = n;
                node->Owner = chapter.get();
                node->Chapter = chapter.get();
                chapter->Nodes.push_back(node);
            }
            // Linked in a second pass, when all three nodes exist: node 1 gets 2, node 2 gets 3,
            // and the last has no follower.
            for (int n = 0; n + 1 < 3; ++n) chapter->Nodes[n]->FollowingNodes.push_back(chapter->Nodes[n + 1].get());
            arc->Chapters.push_back(chapter);
        }
        service->Progress->Arcs.push_back(arc);
    }

    // Counts from zero, so Arc(1) is "Arc 2". An index out of range throws and fails the test.
    const StoryArc& Arc(int i) const { return *service->Progress->get_Arcs().at(i); }
    // Looks only in the first arc.
    const StoryChapter& Chapter(int i) const { return *Arc(0).get_Chapters().at(i); }
    // "L" locked, "C" completed, "-" neither, one letter pair per entry.
    template <class Entries>
    static std::string Flags(const Entries& entries) {
        // Each entry takes three characters, completed then locked then a space: "C- " is
        // completed and open, "-L " is not completed and locked.
        std::string flags;
        for (const auto& entry : entries)
            flags += std::string(entry->IsCompleted ? "C" : "-") + (entry->IsLocked ? "L" : "-") + " ";
        return flags;
    }
    // Builds the same text from the toggles on screen, so one expected string can check both the
    // data and the rows.
    static std::string RowFlags(const std::vector<Ref<ToggleBinderButton>>& rows) {
        std::string flags;
        for (const auto& row : rows)
            flags += std::string(row->CompletedToggle->isOn() ? "C" : "-") + (row->LockedToggle->isOn() ? "L" : "-") + " ";
        return flags;
    }
    // Clicking a row selects it, while changing its completed toggle edits the progress. Tests use
    // both ways in.
    void Click(const Ref<ToggleBinderButton>& row) { row->Button->Click(); }

    Ref<StoryService> service;
    Ref<StoryProgressEditor> editor;
};

TEST_F(StoryProgressEditorTest, StartListsTheArcsAndSelectingLinksTheListsBelow) {
    ASSERT_EQ(editor->get_ArcRows().size(), 2u);
    EXPECT_EQ(editor->get_ArcRows()[0]->LabelText(), "Arc 1");
    EXPECT_TRUE(editor->get_ChapterRows().empty());
    // Selecting an arc fills the chapter list, and selecting a chapter then fills the node list,
    // so the clicks must come in this order.
    Click(editor->get_ArcRows()[0]);
    EXPECT_EQ(editor->ArcLabel->text(), "Arc 1");
    ASSERT_EQ(editor->get_ChapterRows().size(), 5u);
    Click(editor->get_ChapterRows()[2]);
    EXPECT_EQ(editor->ChapterLabel->text(), "C3");
    ASSERT_EQ(editor->get_NodeRows().size(), 3u);
    // The label is the node's id, which counts from one: index 1 shows "2".
    EXPECT_EQ(editor->get_NodeRows()[1]->LabelText(), "2");
    EXPECT_FALSE(editor->get_NodeRows()[1]->Button->interactable()) << "nodes are not selected";
    // Compared by address, since the selection must be the chapter object itself and not one of
    // equal name.
    EXPECT_EQ(editor->get_SelectedChapter().get(), &Chapter(2));
}

TEST_F(StoryProgressEditorTest, CompletingTheThirdOfFiveChaptersAndClearingItCarriesAlongItsList) {
    Click(editor->get_ArcRows()[0]);
    // No chapter was clicked before, so the toggle alone must also select the chapter and list its
    // nodes.
    editor->get_ChapterRows()[2]->CompletedToggle->setIsOn(true);
    // Nine characters are three entries of three, so the fourth and fifth chapters are left out of
    // this check.
    EXPECT_EQ(Flags(Arc(0).get_Chapters()).substr(0, 9), "C- C- C- ") << "the first two completed and open";
    EXPECT_EQ(Flags(Chapter(2).get_Nodes()), "C- C- C- ") << "a completed chapter completes its nodes";
    EXPECT_EQ(editor->get_SelectedChapter().get(), &Chapter(2));
    ASSERT_EQ(editor->get_NodeRows().size(), 3u) << "the toggled chapter's nodes are listed";

    // A cleared chapter is locked as well, so the third reads "-L" like those after it. A cleared
    // node, by contrast, stays open.
    editor->get_ChapterRows()[2]->CompletedToggle->setIsOn(false);
    EXPECT_EQ(Flags(Arc(0).get_Chapters()), "C- C- -L -L -L ")
        << "the first two stay completed; the fourth and fifth lock";
    EXPECT_EQ(RowFlags(editor->get_ChapterRows()), "C- C- -L -L -L ") << "the rows show it";
}

TEST_F(StoryProgressEditorTest, ClearingANodeLeavesItOpenAndLocksTheNodesAfterIt) {
    Click(editor->get_ArcRows()[0]);
    Click(editor->get_ChapterRows()[0]);
    // Works on the selected chapter, hence the two clicks before it.
    editor->SetAllNodes(true);
    EXPECT_EQ(Flags(Chapter(0).get_Nodes()), "C- C- C- ");
    editor->get_NodeRows()[1]->CompletedToggle->setIsOn(false);
    // Only the list from the cleared node onwards changes: node 1 keeps its completion, node 2
    // becomes open and node 3 locks.
    EXPECT_EQ(Flags(Chapter(0).get_Nodes()), "C- -- -L ");
    EXPECT_EQ(RowFlags(editor->get_NodeRows()), "C- -- -L ");
    EXPECT_EQ(editor->get_SelectedChapter().get(), &Chapter(0)) << "a node leaves the selection";
}

TEST_F(StoryProgressEditorTest, AnArcCompletedCompletesTheArcsBeforeItAndResetLocksAllButTheFirst) {
    // Toggled without selecting an arc first. Completion is carried back to Arc 1, which must read
    // as completed too.
    editor->get_ArcRows()[1]->CompletedToggle->setIsOn(true);
    EXPECT_EQ(Flags(service->Progress->get_Arcs()), "C- C- ");
    EXPECT_EQ(editor->get_SelectedArc().get(), &Arc(1)) << "a toggled arc becomes the selection";
    // Arc 2 has a single chapter, so one row shows that the list below now belongs to it.
    EXPECT_EQ(editor->get_ChapterRows().size(), 1u);
    editor->Reset();
    EXPECT_EQ(Flags(service->Progress->get_Arcs()), "-- -L ");
    // The rows are read again after the reset, because they have to follow a change that did not
    // come from a toggle.
    EXPECT_EQ(RowFlags(editor->get_ArcRows()), "-- -L ");
}

TEST_F(StoryProgressEditorTest, LabelsThatNameNoEntryChangeNothing) {
    const std::string before = Flags(service->Progress->get_Arcs());
    // The label does exist, in both arcs, but without a selected arc there is no list to look it
    // up in.
    editor->ToggleChapter("C1", true);  // no arc selected
    editor->ToggleNode("1", true);      // no chapter selected
    editor->ToggleArc("Nowhere", true);
    EXPECT_EQ(Flags(service->Progress->get_Arcs()), before);
    EXPECT_EQ(editor->get_SelectedArc(), nullptr);
    editor->SelectArc("Arc 1");
    // The arc has chapters "C1" to "C5", so this name finds nothing and the chapter selection
    // stays null, with no node rows.
    editor->SelectChapter("C9");
    EXPECT_EQ(editor->get_SelectedChapter(), nullptr);
    EXPECT_TRUE(editor->get_NodeRows().empty());
}

}  // namespace
