#pragma once

// Two developer data tools. BlackboardFlagEditor lists the server-side value store's boolean blackboard
// variables as toggle rows, saves the blackboard to the server, clears the server copy or flushes the
// save store. FighterGrantTool lists every fighter of the master data and asks the server to grant the
// chosen one. Both write player state only through the store and the API service, and only in a
// development build: the server also refuses accounts without the developer right.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/fighter_definition.h"
#include "game/framework/base_behaviour.h"
#include "platform/bt/blackboard.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

class ServerKeyValueStore;
namespace platform {
class TypeRegistry;
}

// The developer tools' component types, for scene and prefab documents.
void RegisterDevToolTypes(platform::TypeRegistry& registry);

// One row: the variable's name and a toggle; the toggle's change calls back with both.
class BlackboardFlagRow : public BaseBehaviour {
public:
    using Changed = std::function<void(const std::string& name, bool value)>;

    platform::Ref<platform::Text> Label;
    platform::Ref<platform::Toggle> Toggle;

    void set_Callback(Changed callback);
    std::string get_Name() const { return Label ? Label->text() : std::string(); }

private:
    Changed callback_;
    bool bound_ = false;
};

class BlackboardFlagEditor : public BaseBehaviour {
public:
    platform::Ref<BlackboardFlagRow> RowPrefab;
    platform::Ref<platform::Transform> Container;
    // The document's buttons, bound at Start; any of them may be absent.
    platform::Ref<platform::Button> SaveButton;
    platform::Ref<platform::Button> ClearServerCopyButton;
    platform::Ref<platform::Button> FlushButton;
    platform::Ref<platform::Button> AllOnButton;
    platform::Ref<platform::Button> AllOffButton;

    const std::vector<platform::Ref<BlackboardFlagRow>>& get_Rows() const { return rows_; }

    void OnRowChanged(const std::string& name, bool value);
    void SetAll(bool value);
    void Save();
    void ClearServerCopy();
    void Flush();

protected:
    void Start() override;

private:
    ServerKeyValueStore* store_ = nullptr;
    platform::Ref<platform::bt::Blackboard> blackboard_;
    std::vector<platform::Ref<BlackboardFlagRow>> rows_;
};

class FighterGrantTool : public BaseBehaviour {
public:
    platform::Ref<platform::Dropdown> FighterList;
    // The document's grant button, bound at Start.
    platform::Ref<platform::Button> GrantButton;

    // The command text the server's text function reads for a fighter.
    static std::string GrantCommand(const FighterDefinition& fighter);
    static std::string OptionText(const FighterDefinition& fighter);

    void Grant();
    const std::map<std::string, std::shared_ptr<FighterDefinition>>& get_Fighters() const { return fighters_; }

protected:
    void Start() override;

private:
    ApiService* api_ = nullptr;
    std::map<std::string, std::shared_ptr<FighterDefinition>> fighters_;
};
