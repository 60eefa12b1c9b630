/*
 * Keeps one selected entry alive at a time: index_ picks the prefab, and the code at the same
 * index in spawnCodes picks the place. ChangeSelection tears the old effect down before it spawns
 * the next, and for code 2 it also schedules a second effect. When an effect finishes, its
 * callback moves the object back and sets a flag, and the next Update activates it again. OnGUI
 * drives all of this and passes the speed straight to the running script, while Update passes on
 * the follow switch.
 */
#include "game/debug/effects/effect_viewer.h"

#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/effects/effect_names.h"
#include "platform/core/invariant_number.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_settings.h"
#include "platform/ui/immediate_gui.h"

namespace names = effect_viewer_names;

void EffectViewer::RegisterType(platform::TypeRegistry& registry) {
    registry.add<EffectViewer>("EffectViewer")
        .base<BaseBehaviour>()
        .field("showGui", &EffectViewer::showGui)
        .field("startIndex", &EffectViewer::startIndex)
        .field("sceneLight", &EffectViewer::sceneLight)
        .field("model", &EffectViewer::model)
        .field("spawnPoint1", &EffectViewer::spawnPoint1)
        .field("spawnPoint2", &EffectViewer::spawnPoint2)
        .field("spawnPoint3", &EffectViewer::spawnPoint3)
        .field("rendererA", &EffectViewer::rendererA)
        .field("rendererB", &EffectViewer::rendererB)
        .field("materials", &EffectViewer::materials)
        .field("effectPrefabs", &EffectViewer::effectPrefabs)
        .field("spawnCodes", &EffectViewer::spawnCodes)
        .field("effectSpeed", &EffectViewer::effectSpeed);
}

// The ambient colour and light intensity are read here, before anything can dim them, because
// ToggleLights restores these values. The delayed second effect is scheduled only by
// ChangeSelection, so a first entry with code 2 appears alone.
void EffectViewer::Start() {
    savedAmbient_ = platform::RenderSettings::ambientLight();
    if (sceneLight) savedIntensity_ = sceneLight->intensity();
    if (model) animator_ = model->GetComponent<platform::Animator>();
    style_.fontSize = names::kFontSize;
    // Not range-checked: an index outside the list makes SpawnCurrent do nothing until a button
    // brings it back into range.
    index_ = startIndex;
    ShowSecondSpawnPoint();
    SpawnCurrent();
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void EffectViewer::OnDestroy() {
    // The registered callback captures this, so it must be cancelled before the component goes
    // away; -1 means nothing is registered.
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
    guiId_ = -1;
    Unsubscribe();
    BaseBehaviour::OnDestroy();
}

// An index without a code gives -1, which SpawnPosition refuses. With 10 prefabs and 8 codes,
// entries 8 and 9 spawn nothing.
int EffectViewer::CodeOf(int index) const {
    return index >= 0 && index < static_cast<int>(spawnCodes.size()) ? spawnCodes[static_cast<std::size_t>(index)]
                                                                     : -1;
}

// Codes 1 to 3 use their spawn point; code 0, or a point that is not set, falls back to the
// viewer's own position. On false the output is left untouched.
bool EffectViewer::SpawnPosition(int code, platform::Vector3& position) const {
    const platform::Ref<platform::GameObject>* const points[] = {nullptr, &spawnPoint1, &spawnPoint2, &spawnPoint3};
    if (code < 0 || code > 3) return false;
    const platform::Ref<platform::GameObject>* point = points[code];
    position = point && *point ? (*point)->transform().position() : transform().position();
    return true;
}

void EffectViewer::ShowSecondSpawnPoint() {
    if (spawnPoint2) spawnPoint2->SetActive(CodeOf(index_) == kSecondSpawnPoint);
}

void EffectViewer::SpawnCurrent() {
    if (index_ < 0 || index_ >= static_cast<int>(effectPrefabs.size())) return;
    const platform::Ref<platform::GameObject>& prefab = effectPrefabs[static_cast<std::size_t>(index_)];
    platform::Vector3 position;
    if (!prefab || !SpawnPosition(CodeOf(index_), position)) return;
    current_ = platform::Object::Instantiate(prefab, position, prefab->transform().rotation());
    currentScript_ = current_ ? current_->GetComponent<TimedEffectScript>() : nullptr;
    if (currentScript_) {
        // The target and the follow switch are set right after the spawn, without waiting for the
        // next Update.
        currentScript_->target = model;
        if (follow_) currentScript_->followTarget = true;
        // Takes over the new effect's own speed; otherwise OnGUI would write the previous effect's
        // speed into it.
        effectSpeed = currentScript_->speed;
        currentScript_->add_Finished({this, &EffectViewer::OnReplay});
    }
    if (current_) current_->transform().SetParent(&transform(), true);
}

platform::Routine EffectViewer::SpawnSecondaryLater() {
    co_await platform::WaitForSeconds(kSecondaryDelay);
    // The handle is cleared once the wait is over, so ChangeSelection stops this coroutine only
    // while it is still waiting.
    pendingSecondary_ = {};
    SpawnSecondary();
}

// Uses prefab 1 whatever the selection is, at the viewer's position. The speed slider and follow
// switch do not reach this effect, as they write to currentScript_ only.
void EffectViewer::SpawnSecondary() {
    if (effectPrefabs.size() < 2 || !effectPrefabs[1]) return;
    const platform::Ref<platform::GameObject>& prefab = effectPrefabs[1];
    secondary_ = platform::Object::Instantiate(prefab, transform().position(), prefab->transform().rotation());
    secondaryScript_ = secondary_ ? secondary_->GetComponent<TimedEffectScript>() : nullptr;
    if (secondaryScript_) {
        secondaryScript_->target = model;
        secondaryScript_->add_Finished({this, &EffectViewer::OnSecondaryReplay});
    }
    if (secondary_) secondary_->transform().SetParent(&transform(), true);
}

// The effect may have travelled, so it goes back to its spawn place first. Activation waits for
// Update, which keeps it out of the effect's own Finished callback.
void EffectViewer::OnReplay(TimedEffectScript&) {
    platform::Vector3 position;
    if (!SpawnPosition(CodeOf(index_), position)) position = transform().position();
    if (current_) current_->transform().setPosition(position);
    replay1_ = true;
}

void EffectViewer::OnSecondaryReplay(TimedEffectScript&) {
    if (secondary_) secondary_->transform().setPosition(transform().position());
    replay2_ = true;
}

void EffectViewer::Unsubscribe() {
    if (currentScript_) currentScript_->remove_Finished({this, &EffectViewer::OnReplay});
    if (secondaryScript_) secondaryScript_->remove_Finished({this, &EffectViewer::OnSecondaryReplay});
}

// Steps past either end wrap to the other: with 12 entries, 11 + 1 gives 0 and 0 - 1 gives 11. A
// larger step does not carry its remainder, so 10 + 5 also gives 0. An empty list leaves the index
// at 0.
void EffectViewer::ChangeSelection(int delta) {
    if (current_) platform::Object::Destroy(current_);
    if (secondary_) platform::Object::Destroy(secondary_);
    // Without this, a second effect still waiting for its delay would appear under the next
    // selection.
    if (pendingSecondary_.isValid()) StopCoroutine(pendingSecondary_);
    pendingSecondary_ = {};
    const int count = static_cast<int>(effectPrefabs.size());
    index_ += delta;
    if (index_ >= count) index_ = 0;
    if (index_ < 0) index_ = count > 0 ? count - 1 : 0;
    // Needs the script references, so it comes before they are cleared.
    Unsubscribe();
    current_ = nullptr;
    currentScript_ = nullptr;
    secondary_ = nullptr;
    secondaryScript_ = nullptr;
    // A replay flag left by the old effect would otherwise act on the new one.
    replay1_ = replay2_ = false;
    ShowSecondSpawnPoint();
    if (CodeOf(index_) == kSecondSpawnPoint) pendingSecondary_ = StartCoroutine(SpawnSecondaryLater());
    SpawnCurrent();
}

void EffectViewer::Update() {
    if (animator_) animator_->setEnabled(follow_);
    if (currentScript_) currentScript_->followTarget = follow_;
    if (replay1_) {
        // Cleared before the activation, so a finish reported during SetActive sets it again and
        // is handled next frame.
        replay1_ = false;
        if (current_) current_->SetActive(true);
    }
    if (replay2_) {
        replay2_ = false;
        if (secondary_) secondary_->SetActive(true);
    }
}

// Restores the values saved in Start, not those in force when the lights were dimmed.
void EffectViewer::ToggleLights() {
    if (lightsDimmed_) {
        if (sceneLight) sceneLight->setIntensity(savedIntensity_);
        platform::RenderSettings::setAmbientLight(savedAmbient_);
    } else {
        if (sceneLight) sceneLight->setIntensity(0.0f);
        platform::RenderSettings::setAmbientLight(kDimAmbient);
    }
    lightsDimmed_ = !lightsDimmed_;
}

// The first press gives renderer A material 1 and renderer B material 2; the next puts material 0
// on both. An index missing from the list assigns null.
void EffectViewer::ToggleMaterials() {
    const auto material = [this](std::size_t i) { return i < materials.size() ? materials[i] : nullptr; };
    if (materialState_) {
        if (rendererA) rendererA->setSharedMaterial(material(0));
        if (rendererB) rendererB->setSharedMaterial(material(0));
    } else {
        if (rendererA) rendererA->setSharedMaterial(material(1));
        if (rendererB) rendererB->setSharedMaterial(material(2));
    }
    materialState_ = !materialState_;
}

void EffectViewer::OnGUI() {
    if (!showGui) return;
    using platform::GUI;
    using platform::Rect;
    if (GUI::Button(Rect(10, 15, 105, 30), names::kPrevious)) ChangeSelection(-1);
    if (GUI::Button(Rect(130, 15, 105, 30), names::kNext)) ChangeSelection(1);
    // The caller's content colour is kept and put back after each label, so the white applies to
    // the label texts only.
    const platform::Color content = GUI::contentColor();
    GUI::setContentColor(platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (index_ >= 0 && index_ < static_cast<int>(effectPrefabs.size()) && effectPrefabs[static_cast<std::size_t>(index_)])
        GUI::Label(Rect(300, 15, 100, 20),
                   std::string(names::kNamePrefix) + effectPrefabs[static_cast<std::size_t>(index_)]->name() +
                       names::kNameSuffix,
                   style_);
    GUI::setContentColor(content);
    if (GUI::Button(Rect(10, 60, 225, 30), names::kLights)) ToggleLights();
    if (GUI::Button(Rect(10, 105, 225, 30), names::kMaterials)) ToggleMaterials();
    // Entries from 16 on stop here, so their speed and follow state stay as they were.
    if (index_ > kLastFullGuiIndex) return;
    GUI::setContentColor(platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
    GUI::Label(Rect(10, 152, 225, 30),
               std::string(names::kSpeedPrefix) + platform::invariant::ToFixed(effectSpeed, 1) + names::kSpeedSuffix,
               style_);
    GUI::setContentColor(content);
    effectSpeed = GUI::HorizontalSlider(Rect(115, 155, 120, 30), effectSpeed, kMinSpeed, kMaxSpeed, names::kSpeedSlider);
    follow_ = GUI::Toggle(Rect(10, 190, 150, 30), follow_, names::kFollow);
    // Written on every pass, so while these controls are shown the slider's value overrides a
    // speed the effect sets itself.
    if (currentScript_) currentScript_->speed = effectSpeed;
}
