/*
 * Fills three lists of toggle rows from the story progress and turns clicks on them into changes
 * of its entries. Start takes the progress from the service and builds the arc rows; selecting or
 * toggling an arc builds the chapter rows, and doing the same with a chapter builds the node rows.
 * Rows report back with their label text, so each handler searches the current list for that name
 * or number. A toggle handler changes the entries first and refreshes the rows last.
 */
#include "game/boot/dev/story_progress_editor.h"

#include <charconv>

#include "game/backend/services/story_progress.h"
#include "game/backend/services/story_service.h"
#include "game/data/story_arc.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/game_object_util.h"
#include "platform/core/game_object.h"

namespace {

// Labels and lookups both go through this function, so the text a row reports finds the arc it was
// made from.
std::string ArcName(const StoryArc& arc) {
    return arc.get_Definition() ? arc.get_Definition()->TextA : std::string();
}

std::string ChapterName(const StoryChapter& chapter) {
    return chapter.get_Definition() ? chapter.get_Definition()->Name : std::string();
}

// Finds the position of the first entry whose name equals the text, or -1. Null entries are passed
// over but still count as positions, so the result indexes the original vector. With duplicate
// names the earlier entry wins.
template <class Entry, class Name>
int IndexByName(const std::vector<std::shared_ptr<Entry>>& entries, const std::string& text, Name name) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && name(*entries[i]) == text) return static_cast<int>(i);
    return -1;
}

// Value true completes the entries before `index`; false clears and locks the ones after it.
template <class Entry>
void CarryAlong(const std::vector<std::shared_ptr<Entry>>& entries, int index, bool value) {
    // The entry at index is left alone; the caller has set it already. For index 2 of five
    // entries, true touches 0 and 1, false touches 3 and 4.
    if (value) {
        for (int i = 0; i < index; ++i) entries[i]->SetCompleted(true, true);
    } else {
        for (std::size_t i = index + 1; i < entries.size(); ++i) entries[i]->SetCompleted(false, true);
    }
}

}  // namespace

// Without a service progress_ stays null, and BuildArcRows then leaves an empty list.
void StoryProgressEditor::Start() {
    service_ = StoryService::Instance();
    progress_ = service_ ? service_->get_Progress() : nullptr;
    BuildArcRows();
}

void StoryProgressEditor::Reset() {
    if (service_) service_->ResetProgress();
    RefreshAll();
}

// Covers all three lists, because one toggle can change entries that several rows show.
void StoryProgressEditor::RefreshAll() {
    for (const auto* rows : {&arcRows_, &chapterRows_, &nodeRows_})
        for (const platform::Ref<ToggleBinderButton>& row : *rows)
            if (row) row->Refresh();
}

void StoryProgressEditor::SetAll(const std::vector<platform::Ref<ToggleBinderButton>>& rows, bool value) {
    // A copy: an arc or chapter row's callback rebuilds the list below it, never its own.
    const std::vector<platform::Ref<ToggleBinderButton>> copy = rows;
    for (const platform::Ref<ToggleBinderButton>& row : copy)
        if (row && row->CompletedToggle) row->CompletedToggle->setIsOn(value);
}

void StoryProgressEditor::SetAllArcs(bool value) {
    SetAll(arcRows_, value);
}

void StoryProgressEditor::SetAllChapters(bool value) {
    SetAll(chapterRows_, value);
}

void StoryProgressEditor::SetAllNodes(bool value) {
    SetAll(nodeRows_, value);
}

// Drops the references and destroys the row objects together, so a rebuilt list does not stand
// beside its old rows.
void StoryProgressEditor::ClearRows(std::vector<platform::Ref<ToggleBinderButton>>& rows,
                                    platform::Transform* container) {
    rows.clear();
    if (container) GameObjectUtil::DestroyChildren(*container);
}

void StoryProgressEditor::AddRow(List list, const ProgressNode* entry, const std::string& label) {
    std::vector<platform::Ref<ToggleBinderButton>>& rows =
        list == List::Arcs ? arcRows_ : list == List::Chapters ? chapterRows_ : nodeRows_;
    platform::Transform* const container =
        (list == List::Arcs ? ArcContainer : list == List::Chapters ? ChapterContainer : NodeContainer).get();
    const platform::Ref<ToggleBinderButton> row = platform::Object::Instantiate(RowPrefab);
    if (!row) return;
    rows.push_back(row);
    if (row->Label) row->Label->setText(label);
    // The callbacks are attached further down, so nothing SetData does to the toggle reaches this
    // editor through them.
    row->SetData(entry);
    if (container) row->transform().SetParent(container, false);
    switch (list) {
        case List::Arcs:
            row->Callback = [this](const std::string& text) { SelectArc(text); };
            row->ToggleChanged = [this](const std::string& text, bool value) { ToggleArc(text, value); };
            break;
        case List::Chapters:
            row->Callback = [this](const std::string& text) { SelectChapter(text); };
            row->ToggleChanged = [this](const std::string& text, bool value) { ToggleChapter(text, value); };
            break;
        case List::Nodes:
            // Nodes are not selected.
            if (row->Button) row->Button->setInteractable(false);
            row->ToggleChanged = [this](const std::string& text, bool value) { ToggleNode(text, value); };
            break;
    }
}

// The list is cleared before the checks, so a missing progress or prefab leaves no old rows
// behind.
void StoryProgressEditor::BuildArcRows() {
    ClearRows(arcRows_, ArcContainer.get());
    if (!progress_ || !RowPrefab) return;
    for (const std::shared_ptr<StoryArc>& arc : progress_->get_Arcs())
        if (arc) AddRow(List::Arcs, arc.get(), ArcName(*arc));
}

void StoryProgressEditor::BuildChapterRows(const StoryArc& arc) {
    ClearRows(chapterRows_, ChapterContainer.get());
    if (!RowPrefab) return;
    for (const std::shared_ptr<StoryChapter>& chapter : arc.get_Chapters())
        if (chapter) AddRow(List::Chapters, chapter.get(), ChapterName(*chapter));
}

void StoryProgressEditor::BuildNodeRows(const StoryChapter& chapter) {
    ClearRows(nodeRows_, NodeContainer.get());
    if (!RowPrefab) return;
    for (const std::shared_ptr<StoryNode>& node : chapter.get_Nodes())
        if (node) AddRow(List::Nodes, node.get(), std::to_string(node->get_NodeId()));
}

// An unknown name clears the selection and leaves the chapter rows as they are.
void StoryProgressEditor::SelectArc(const std::string& name) {
    if (!progress_) return;
    const int index = IndexByName(progress_->get_Arcs(), name, ArcName);
    selectedArc_ = index < 0 ? nullptr : progress_->get_Arcs()[index];
    if (!selectedArc_) return;
    if (ArcLabel) ArcLabel->setText(ArcName(*selectedArc_));
    BuildChapterRows(*selectedArc_);
}

void StoryProgressEditor::SelectChapter(const std::string& name) {
    if (!selectedArc_) return;
    const int index = IndexByName(selectedArc_->get_Chapters(), name, ChapterName);
    selectedChapter_ = index < 0 ? nullptr : selectedArc_->get_Chapters()[index];
    if (!selectedChapter_) return;
    if (ChapterLabel) ChapterLabel->setText(ChapterName(*selectedChapter_));
    BuildNodeRows(*selectedChapter_);
}

// Toggling an arc also selects it, so the chapter list then belongs to the arc just changed.
void StoryProgressEditor::ToggleArc(const std::string& name, bool value) {
    if (!progress_) return;
    const auto& arcs = progress_->get_Arcs();
    const int index = IndexByName(arcs, name, ArcName);
    selectedArc_ = index < 0 ? nullptr : arcs[index];
    // No entry was changed, so the refresh is there to bring the rows back in line with the
    // progress.
    if (!selectedArc_) {
        RefreshAll();
        return;
    }
    // A second owner keeps the arc alive to the end of the method, even if selectedArc_ is
    // assigned anew meanwhile.
    const std::shared_ptr<StoryArc> arc = selectedArc_;
    arc->SetCompleted(value, true);
    CarryAlong(arcs, index, value);
    BuildChapterRows(*arc);
    RefreshAll();
}

// Works within the selected arc: chapters of other arcs are neither searched nor carried along.
void StoryProgressEditor::ToggleChapter(const std::string& name, bool value) {
    if (!selectedArc_) return;
    const auto& chapters = selectedArc_->get_Chapters();
    const int index = IndexByName(chapters, name, ChapterName);
    selectedChapter_ = index < 0 ? nullptr : chapters[index];
    if (!selectedChapter_) {
        RefreshAll();
        return;
    }
    const std::shared_ptr<StoryChapter> chapter = selectedChapter_;
    chapter->SetCompleted(value, true);
    CarryAlong(chapters, index, value);
    BuildNodeRows(*chapter);
    RefreshAll();
}

// Takes the row's label back to a node id and changes that node within the selected chapter.
// Nothing is rebuilt, as no list hangs below the nodes.
void StoryProgressEditor::ToggleNode(const std::string& number, bool value) {
    if (!selectedChapter_) return;
    int id = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
    // The whole text must be the number: "12" gives 12, while "12a" stops before the "a" and is
    // refused, as is a number too large for int.
    const bool parsed = error == std::errc() && end == number.data() + number.size();
    const auto& nodes = selectedChapter_->get_Nodes();
    int index = -1;
    // Text that did not parse skips the loop, so index stays -1 and the branch below handles both
    // failures.
    for (std::size_t i = 0; parsed && i < nodes.size(); ++i)
        if (nodes[i] && nodes[i]->get_NodeId() == id) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) {
        RefreshAll();
        return;
    }
    // A cleared node stays open itself; the ones after it lock.
    nodes[index]->SetCompleted(value, false);
    CarryAlong(nodes, index, value);
    RefreshAll();
}
