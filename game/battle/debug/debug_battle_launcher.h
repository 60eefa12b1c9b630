#pragma once
// The development scene's battle launcher: the two fighters (character, costume variant, grade), a
// stage and a few options; it builds the test match for the game manager and hands the launch
// settings to the sub-scene loader, and restores its controls from them when it comes back. Its
// controls are found by fixed object names; any of them may be missing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/battle_launch_setup.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class BattlePlayerControllers;
class OwnedUnitModel;

class DebugBattleLauncher : public platform::Behaviour {
public:
    struct QuickStartSettings {
        int32_t Side1Character = 204;
        int32_t Side1Grade = 1;
        int32_t Side2Grade = 1;
        int32_t Side1Variant = 0;
        int32_t Side2Variant = 0;
        int32_t Side2Character = 205;
        std::string StageName;
        std::vector<int32_t> Side1Options{1};
        std::vector<int32_t> Side2Options{1};
    };

    bool ShortStageList = true;
    platform::Ref<platform::GameObject> QuickStartPrefab;
    platform::Ref<platform::GameObject> CostumePanel;
    std::vector<platform::Ref<platform::GameObject>> CostumeItems;
    std::vector<platform::Ref<platform::GameObject>> CostumeButtons;
    platform::Ref<platform::GameObject> CostumeTemplateClone;
    int GridCharacter = 0;
    int EditedSide = 1;
    platform::Ref<platform::GameObject> VariantPanelPrefab;
    platform::Ref<platform::GameObject> DeckPanelPrefab;
    std::array<int32_t, 2> CharacterIds{204, 205};
    std::array<int32_t, 2> Variants{};
    std::vector<int32_t> Side1Options{1};
    std::vector<int32_t> Side2Options{1};

    static QuickStartSettings& get_QuickStart();
    static platform::Ref<platform::GameObject>& get_QuickStartPanel();

    void RestoreFromLoader();
    void SelectSide(int characterId, int side);
    void SelectCharacter(int characterId);
    void SelectTypedCharacter();
    void SelectCachedCharacter(int characterId);
    void EditSide(int side);
    void SetVariant(int side, int variant);
    void OpenCostumeGrid(int side);
    void CloseCostumeGrid();
    void ClosePanel();
    void OpenDeckView();
    void OpenQuickStart();
    void QuickStart();
    void StartBattle(int kindIndex);
    void StartBattleFromCpuOption();
    void StartBattleKind1() { StartBattle(1); }
    void StartBattleKind2() { StartBattle(2); }
    void RefreshStageList();
    void MoveListDown();

    // The launch settings as the controls stand (kind index into the kinds table).
    BattleLaunchSetup ReadControls(int kindIndex) const;
    static std::shared_ptr<BattlePlayerControllers> BuildTestMatch(
        const BattleLaunchSetup& settings, bool cpu, int cpuLevel,
        const std::shared_ptr<OwnedUnitModel>& unit1, const std::shared_ptr<OwnedUnitModel>& unit2);
    static int ReadGrade(int side);
    static int ClassValue(int characterId);
    static int BaseHpForGrade(int grade);
    static platform::Vector3 CostumeButtonPosition(int index);
    static void PreloadCardPictures(int characterId);
    static void StorePortraits(const std::vector<platform::Ref<platform::Object>>& assets);
    // The build-information line from its markup; the default text when it does not read.
    static std::string BuildInfoText(const std::optional<std::string>& markup);
    static void LoadLauncherScene();
    static void LoadFixedSubScene();
    static void ToggleDebugOverlay();
    // Puts a loaded costume model under its button as the grid shows it.
    static void PlaceCostumeModel(platform::GameObject& model, platform::Transform& parent);

protected:
    void Start() override { RestoreFromLoader(); }

private:
    void SetPortrait(int side, const std::string& sprite, bool hasSprite);
    void ChooseCharacter(int side, int characterId);
    std::string StageAt(int index) const;
    platform::Transform* Grandparent();
    platform::Routine LoadCostumeModels(int characterId,
                                        std::vector<platform::Ref<platform::GameObject>> parents);
};
