#pragma once
// The notice panels of a granted fighter ticket and of a fighter unlock: the fighter the item stands
// for, with its portrait and an amount. A record of another kind, or one whose fighter or unlock row is
// missing, is logged and the completion still runs, so one record never stops a reward sequence.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ui/notice_panel_base.h"

class CatalogItemDef;
class FighterDefinition;

class FighterNoticeBase : public NoticePanelBase {
public:
    static constexpr const char* kWrongRecordFormat = "{0}: {1} is no {2}";
    static constexpr const char* kMissingFighterFormat = "{0}: no fighter for {1}";
    static constexpr const char* kBadIdFormat = "{0}: the metadata id '{1}' of {2} is no number";

    std::shared_ptr<CatalogItemDef> Record;

    virtual void Setup(const std::shared_ptr<CatalogItemDef>& record, Callback onDone) = 0;

    // The id text as a number; none, with one warning naming the panel and the item, for another text.
    static std::optional<int> ReadId(const char* panel, const std::string& text, const std::string& itemId);

protected:
    // Shows the fighter's portrait and the amount 1, then runs onDone; a null fighter logs and runs it.
    void ShowFighter(const char* panel, const std::shared_ptr<const FighterDefinition>& fighter,
                     const std::string& itemId, const Callback& onDone);
};

class FighterTicketNotice : public FighterNoticeBase {
public:
    static constexpr const char* kName = "FighterTicketNotice";
    void Setup(const std::shared_ptr<CatalogItemDef>& record, Callback onDone) override;
};

class FighterUnlockNotice : public FighterNoticeBase {
public:
    static constexpr const char* kName = "FighterUnlockNotice";
    void Setup(const std::shared_ptr<CatalogItemDef>& record, Callback onDone) override;
};
