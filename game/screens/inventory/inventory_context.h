#pragma once
// What the inventory screen's views read: the player's data and the wallet that holds the premium
// currency. Set by the screen's owner; the views only read through it.
class UserDataStore;
class Wallet;

struct InventoryContext {
    UserDataStore* UserData = nullptr;
    const Wallet* PlayerWallet = nullptr;
};
