/*
 * Counts a deck's cards per type, writes the counts into the texts and ranks the types for the bar
 * chart. Show keeps two tallies: counts_, indexed by type number, feeds the texts, and a list of
 * type and count pairs feeds the bars. Once that list is complete and sorted, LayOutBars takes
 * each pair's position in it as its rank.
 */
#include "game/ui/cards/deck_card_type_chart.h"

#include <algorithm>
#include <string>

#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/master_data_convert.h"
#include "game/data/owned_card_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void DeckCardTypeChart::Show(const std::shared_ptr<CardDeck>& deck) {
    // Cleared before the deck is checked, so a missing deck writes zeros into the texts.
    counts_.fill(0);
    // Type and count, in the order each type first appears.
    std::vector<std::pair<int, int>> entries;
    if (deck) {
        for (const platform::Ref<OwnedCard>& card : deck->get_Cards()) {
            const platform::Ref<OwnedCardModel> model = card.as<OwnedCardModel>();
            if (!model || !model->get_Definition()) continue;
            const int type = static_cast<int>(model->get_Definition()->CardType);
            const auto it = std::find_if(entries.begin(), entries.end(),
                                         [type](const std::pair<int, int>& e) { return e.first == type; });
            if (it == entries.end()) {
                entries.emplace_back(type, 1);
            } else {
                ++it->second;
            }
            // A type number outside 0 to 4 still gets an entry for the bars, but has no place in
            // the counts.
            if (type >= 0 && static_cast<std::size_t>(type) < kTypeCount) ++counts_[static_cast<std::size_t>(type)];
        }
    }
    for (std::size_t i = 0; i < kTypeCount; ++i) {
        if (CountTexts[i]) CountTexts[i]->setText(std::to_string(counts_[i]));
    }
    if (!deck) {
        DebugLog::Log(kNoDeck);
        return;
    }
    // Types the deck lacks join with count 0, so their bars are laid out too, with an empty gauge.
    for (int type = 0; type < static_cast<int>(kTypeCount); ++type) {
        if (std::none_of(entries.begin(), entries.end(),
                         [type](const std::pair<int, int>& e) { return e.first == type; }))
            entries.emplace_back(type, 0);
    }
    // Stable, so equal counts keep their order: cards of types 2, 0, 2, 1 give 2, 0, 1, 3, 4 with
    // counts 2, 1, 1, 0, 0.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.second > b.second; });
    LayOutBars(entries, static_cast<int>(deck->get_Cards().size()));
}

void DeckCardTypeChart::LayOutBars(const std::vector<std::pair<int, int>>& entries, int total) {
    float runningMax = 0.0f;
    const std::size_t shown = std::min(entries.size(), Gauges.size());
    for (std::size_t k = 0; k < shown; ++k) {
        const auto [type, count] = entries[k];
        const std::string name = MasterDataConvert::NameOf(static_cast<CardType>(type));
        platform::GameObject* bar = FindBar(name);
        if (!bar) {
            DebugLog::LogError(std::string(kNoBar) + name);
            continue;
        }
        GameObjectUtil::SetActiveIfChanged(*bar, true);
        if (bar->transform().GetSiblingIndex() != static_cast<int>(k)) bar->transform().SetSiblingIndex(static_cast<int>(k));
        platform::Image* gauge = Gauges[k].get();
        if (!gauge) continue;
        // Leaves before the divisions below: in an empty deck both total and runningMax would be
        // zero.
        if (count < 1) {
            gauge->setFillAmount(0.0f);
            continue;
        }
        const float share = static_cast<float>(count) / static_cast<float>(total);
        // Entries come largest first, so the first share to get here sets the maximum. Counts 3,
        // 2, 1 of 6 give shares 0.5, 0.33, 0.17 and fills 1, 0.67, 0.33.
        runningMax = std::max(share, runningMax);
        gauge->setFillAmount(share / runningMax);
    }
    // Show passes at least five entries, so this runs only when there are more gauges than that.
    for (std::size_t k = entries.size(); k < Gauges.size(); ++k) {
        if (k >= Bars.size()) {
            DebugLog::LogError(std::string(kNoBar) + std::to_string(k));
            break;
        }
        if (Bars[k]) Bars[k]->gameObject().SetActive(false);
    }
}

// Active state plays no part in the match, so a hidden bar can be found and switched on again.
platform::GameObject* DeckCardTypeChart::FindBar(std::string_view name) const {
    for (const platform::Ref<platform::Component>& bar : Bars) {
        if (bar && bar->gameObject().name() == name) return &bar->gameObject();
    }
    return nullptr;
}
