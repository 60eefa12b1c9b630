#pragma once
// A row of pips showing a count (rarity stars and the like): the first n pips are lit.
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class PipRow : public BaseBehaviour {
public:
    std::vector<platform::Ref<platform::Behaviour>> Pips;

    int get_Count() const { return count_; }
    virtual void SetCount(int count) {
        count_ = count;
        for (std::size_t i = 0; i < Pips.size(); ++i) {
            if (Pips[i]) Pips[i]->setEnabled(static_cast<int>(i) < count);
        }
    }

private:
    int count_ = 0;
};
