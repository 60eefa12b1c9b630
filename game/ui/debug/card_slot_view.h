#pragma once
// One card cell of the card selection screen: the card's picture, its level tinted by rarity, and a
// click that hands the cell to its owner.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"

class CardSlotView : public platform::Behaviour {
public:
    std::function<void(platform::GameObject&)> Callback;
    int CardId = 0;
    int Level = 0;
    int Rarity = 0;

    void Setup(int cardId, int level, int rarity);
    void OnClick();
    // 0 blue, 1 green, 2 yellow, 3 red, 4 black, 5 and above white.
    static platform::Color RarityColor(int rarity);
};
