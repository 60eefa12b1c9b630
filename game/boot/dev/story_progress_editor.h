#pragma once

// A developer screen over the player's story progress: three linked lists of rows (arcs, the chapters
// of the selected arc, the nodes of the selected chapter), each row showing its entry's completed and
// locked flags. Completing an entry completes everything before it in its list; clearing it clears and
// locks everything after it. It edits the client's progress in memory only and sends nothing.

#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/toggle_binder_button.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

class StoryArc;
class StoryChapter;
class StoryProgress;
class StoryService;

class StoryProgressEditor : public BaseBehaviour {
public:
    platform::Ref<ToggleBinderButton> RowPrefab;
    platform::Ref<platform::Transform> ArcContainer;
    platform::Ref<platform::Transform> ChapterContainer;
    platform::Ref<platform::Transform> NodeContainer;
    platform::Ref<platform::Text> ArcLabel;
    platform::Ref<platform::Text> ChapterLabel;

    const std::vector<platform::Ref<ToggleBinderButton>>& get_ArcRows() const { return arcRows_; }
    const std::vector<platform::Ref<ToggleBinderButton>>& get_ChapterRows() const { return chapterRows_; }
    const std::vector<platform::Ref<ToggleBinderButton>>& get_NodeRows() const { return nodeRows_; }
    const std::shared_ptr<StoryArc>& get_SelectedArc() const { return selectedArc_; }
    const std::shared_ptr<StoryChapter>& get_SelectedChapter() const { return selectedChapter_; }

    void Reset();
    void RefreshAll();
    void SetAllArcs(bool value);
    void SetAllChapters(bool value);
    void SetAllNodes(bool value);

    // The rows' callbacks, by label text.
    void SelectArc(const std::string& name);
    void SelectChapter(const std::string& name);
    void ToggleArc(const std::string& name, bool value);
    void ToggleChapter(const std::string& name, bool value);
    void ToggleNode(const std::string& number, bool value);

protected:
    void Start() override;

private:
    enum class List { Arcs, Chapters, Nodes };

    void BuildArcRows();
    void BuildChapterRows(const StoryArc& arc);
    void BuildNodeRows(const StoryChapter& chapter);
    void ClearRows(std::vector<platform::Ref<ToggleBinderButton>>& rows, platform::Transform* container);
    void AddRow(List list, const ProgressNode* entry, const std::string& label);
    static void SetAll(const std::vector<platform::Ref<ToggleBinderButton>>& rows, bool value);

    StoryService* service_ = nullptr;
    std::shared_ptr<StoryProgress> progress_;
    std::vector<platform::Ref<ToggleBinderButton>> arcRows_;
    std::vector<platform::Ref<ToggleBinderButton>> chapterRows_;
    std::vector<platform::Ref<ToggleBinderButton>> nodeRows_;
    std::shared_ptr<StoryArc> selectedArc_;
    std::shared_ptr<StoryChapter> selectedChapter_;
};
