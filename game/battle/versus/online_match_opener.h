#pragma once
// Opens the online match view from anywhere: one opener lives across scene loads, and a second one
// woken later removes its own object.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class OnlineMatchOpener : public BaseBehaviour {
public:
    static platform::Ref<OnlineMatchOpener> get_Instance() { return instance(); }
    // Shows the online match view through the view stack, hiding the others.
    void Open();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Ref<OnlineMatchOpener>& instance() {
        static platform::Ref<OnlineMatchOpener> opener;
        return opener;
    }
};
