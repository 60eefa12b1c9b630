/*
 * On a key press, walks the direct children of the named objects and sets a float on each material
 * whose shader has the wanted name and which has the property. The outcome for each child is
 * logged, so the log tells why one was left alone.
 */
#include "game/ui/shader_property_debug_tool.h"

#include "game/framework/debug_log.h"
#include "game/ui/view_part_texts.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

void ShaderPropertyDebugTool::Update() {
    if (!platform::Input::GetKeyDown(ViewPartTexts::kShaderToolKey)) return;
    DebugLog::Log(ViewPartTexts::kShaderToolApplying);
    for (const char* name : ViewPartTexts::kShaderToolObjects) {
        // A name that matches no object is passed over without a log line of its own.
        if (const platform::Ref<platform::GameObject> object = platform::GameObject::Find(name)) Apply(*object);
    }
}

void ShaderPropertyDebugTool::Apply(platform::GameObject& object) const {
    const platform::Transform& parent = object.transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        platform::Transform& child = parent.GetChild(i);
        const platform::Ref<platform::Renderer> renderer = child.GetComponent<platform::Renderer>();
        // A child without a renderer and one whose renderer has no material both come out null
        // here and share one message.
        const platform::Ref<platform::Material> material = renderer ? renderer->material() : nullptr;
        if (!material) {
            DebugLog::Log(child.gameObject().name() + ViewPartTexts::kShaderToolNoRenderer);
            continue;
        }
        // A material without a shader gets an empty name, so the comparison needs no null check.
        const std::string shaderName = material->shader() ? material->shader()->name() : std::string();
        if (shaderName != ViewPartTexts::kShaderToolShader) {
            DebugLog::Log(shaderName);
            continue;
        }
        DebugLog::Log(ViewPartTexts::kShaderToolMatched);
        if (material->HasProperty(ViewPartTexts::kShaderToolProperty)) {
            DebugLog::Log(ViewPartTexts::kShaderToolSetting);
            material->SetFloat(ViewPartTexts::kShaderToolProperty, PropertyValue);
        } else {
            DebugLog::Log(ViewPartTexts::kShaderToolNoProperty);
        }
    }
}
