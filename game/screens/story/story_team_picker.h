#pragma once
// Picks the fighter team for a story chapter: the chapter's texts, how many opponents of each fighter
// class it holds, its completion and reward, and the team's power against the recommended power. The
// team is checked and found on the server before the chapter starts with it.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/data/story_chapter.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_item_view.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_picker_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class StoryTeamPicker : public UnitPickerPanel {
public:
    static constexpr platform::Color kNoOpponentColor{0.5f, 0.5f, 0.5f, 1.0f};

    platform::Ref<StoryNodeItemView> Node;
    std::shared_ptr<StoryChapter> Chapter;
    platform::Ref<platform::Text> ChapterName;
    platform::Ref<platform::Text> ChapterText;
    platform::Ref<platform::Text> RecommendedPower;
    platform::Ref<platform::Text> TeamPower;
    platform::Ref<platform::Text> Completion;
    std::array<platform::Ref<platform::Text>, StoryNames::kFighterClassCount> ClassCounts;
    std::array<platform::Ref<platform::Graphic>, StoryNames::kFighterClassCount> ClassGraphics;
    platform::Ref<platform::Image> RewardIcon;
    platform::Ref<platform::Text> RewardName;
    // Its colour: the first while the team is at or below the recommended power, else the second.
    platform::Ref<platform::Graphic> PowerGraphic;
    platform::Color WeakColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color StrongColor{1.0f, 0.8f, 0.2f, 1.0f};
    platform::Ref<platform::GameObject> Hint;
    platform::Ref<platform::GameObject> SecondaryPanel;
    platform::Ref<UnitDetailView> DetailView;

    void Open(const UnitPickerRequest& request, int a, int b) override;
    void UpdateHint(bool hasSource);
    void RefreshChapter();
    void RefreshPower();
    void RefreshCompletion();
    void RefreshReward();
    void Confirm() override;
    void OnItemClicked(UnitListView::Entry& entry) override;
    void StartChapter(const std::function<void()>& onDone,
                      const std::function<void(const std::string&)>& onError);
    bool Back();

    const platform::Ref<StoryNodeItemView>& get_Node() const { return Node; }
    void set_Node(platform::Ref<StoryNodeItemView> node) { Node = std::move(node); }
    const std::shared_ptr<StoryChapter>& get_Chapter() const { return Chapter; }
    void set_Chapter(std::shared_ptr<StoryChapter> chapter) { Chapter = std::move(chapter); }

    // The colour a class graphic with opponents takes: its own, as first seen, so a grey one recovers.
    const platform::Color& ClassColor(int fighterClass);

private:
    std::array<std::optional<platform::Color>, StoryNames::kFighterClassCount> classColors_;
    bool classWarned_ = false;
};
