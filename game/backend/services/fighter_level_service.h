#pragma once
// Raises one of the player's fighters a level on the server and copies the server's new level, skill
// points and maximum hit points into the fighter. The caller has checked the level cap and the price.
#include <functional>
#include <memory>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/backend/title_contract.h"

class ICloudScriptTransport;
class OwnedUnitModel;

class FighterLevelService : public BaseBehaviour {
public:
    using SuccessAction = std::function<void()>;
    using ErrorAction = std::function<void(const std::string& message)>;

    static constexpr const char* kFunction = platform::backend::title_contract::level_up::kFunction;
    static constexpr const char* kInstanceMember = platform::backend::title_contract::level_up::kInstanceId;
    static constexpr const char* kNoState = "FighterLevelService: the level-up answer holds no fighter state";
    static constexpr const char* kBadState =
        "FighterLevelService: the level-up answer lacks the fighter's progression or cached info";
    static constexpr const char* kNoTransport = "FighterLevelService: not initialised";

    // The registered service; throws when none is registered.
    static FighterLevelService& Instance();

    // The transport registered in the service locator.
    void Init();
    void Init(ICloudScriptTransport& transport) { Transport = &transport; }

    // A reply without "progression" or "cachedInfo" changes nothing and reaches onError.
    void LevelUp(const std::shared_ptr<OwnedUnitModel>& fighter, SuccessAction onSuccess,
                 ErrorAction onError);

    ICloudScriptTransport* Transport = nullptr;
};
