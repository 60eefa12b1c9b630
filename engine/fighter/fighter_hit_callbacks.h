#pragma once
// The fighter's three hit callbacks: a contact with one of its groups becomes a received hit (body
// parts struck by an attack), a push-back distance (its push body against the opponent's) or a
// landing request (its floor sensor on the stage floor).
#include <cstdint>

#include "combat/hit/hit_callback.h"
#include "fighter/player_character.h"

class PlayerCharacter::YarareHitCallback : public CHitCallBackBase {
public:
    // own: a body group of the fighter (owner data: its body-part record); other: an attack group
    // (owner data: the attack).
    void onHit(CHitGroup& own, CHitGroup& other) override;
};

class PlayerCharacter::BodyHitCallback : public CHitCallBackBase {
public:
    explicit BodyHitCallback(PlayerCharacter& fighter) : fighter_(fighter) {}
    void onHit(CHitGroup& own, CHitGroup& other) override;
    void onUpdate() override {
        if (counter_ > 0) --counter_;
    }
    int32_t getCounter() const { return counter_; }

private:
    PlayerCharacter& fighter_;
    int32_t counter_ = 0;
};

class PlayerCharacter::ShowcaseHitCallback : public CHitCallBackBase {
public:
    explicit ShowcaseHitCallback(PlayerCharacter& fighter) : fighter_(fighter) {}
    void onHit(CHitGroup& own, CHitGroup& other) override;

private:
    PlayerCharacter& fighter_;
};
