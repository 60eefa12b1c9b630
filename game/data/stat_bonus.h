#pragma once
// The summed bonus of one stat: a flat part and a multiplier.
class StatBonus {
public:
    int Flat = 0;
    float Multiplier = 1.0f;
};
