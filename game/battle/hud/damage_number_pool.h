#pragma once
// Damage numbers floating at world points: a few copies of one prefab made at start and reused in
// turn (a copy still animating is taken again), so a fight creates no objects.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class DamageNumberPool : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Prefab;
    int PoolSize = 3;
    int SmallLimit = 30;
    int LargeLimit = 100;

    void Start() override;
    void OnDestroy() override;
    // Makes the copies when they are not made yet (Start does the same).
    void Fill();
    void Show(int value, const platform::Vector3& worldPosition);

    const std::vector<platform::Ref<platform::GameObject>>& get_Items() const { return items_; }
    int get_Cursor() const { return cursor_; }

private:
    std::vector<platform::Ref<platform::GameObject>> items_;
    int cursor_ = 0;
};
