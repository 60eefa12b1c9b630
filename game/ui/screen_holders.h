#pragma once
// The plain holder models of the screens: tracked so that code knowing only the type reaches them,
// otherwise references with getters and setters whose roles their screens give. Kept together: none
// has behaviour of its own.
#include <any>
#include <array>
#include <cstddef>
#include <functional>

#include "game/data/tracked_object.h"

class UserDataStore;

// The empty models: exist only to be tracked.
class ListScreenState : public TrackedObject {};
class ServiceScreenState : public TrackedObject {};
class DetailScreenState : public TrackedObject {};
class BattleScreenState : public TrackedObject {};
class GameDataState : public TrackedObject {};

class UserDataModel : public TrackedObject {
public:
    UserDataStore* get_UserData() const { return userData_; }
    void set_UserData(UserDataStore* userData) { userData_ = userData; }
    const std::any& get_Second() const { return second_; }
    void set_Second(std::any second) { second_ = std::move(second); }

private:
    UserDataStore* userData_ = nullptr;
    std::any second_;
};

class SingleRefModel : public TrackedObject {
public:
    const std::any& get_Ref() const { return ref_; }
    void set_Ref(std::any ref) { ref_ = std::move(ref); }

private:
    std::any ref_;
};

class FiveRefModel : public TrackedObject {
public:
    static constexpr std::size_t kCount = 5;
    // std::out_of_range for an index of 5 or more.
    const std::any& Get(std::size_t index) const { return refs_.at(index); }
    void Set(std::size_t index, std::any ref) { refs_.at(index) = std::move(ref); }

private:
    std::array<std::any, kCount> refs_;
};

// Built and read by the battle-presentation screens.
class CallbackCountsModel : public TrackedObject {
public:
    const std::function<void()>& get_Callback() const { return callback_; }
    void set_Callback(std::function<void()> callback) { callback_ = std::move(callback); }
    int get_CountA() const { return countA_; }
    void set_CountA(int count) { countA_ = count; }
    int get_CountB() const { return countB_; }
    void set_CountB(int count) { countB_ = count; }

private:
    std::function<void()> callback_;
    int countA_ = 0;
    int countB_ = 0;
};

class UserDataRefValueModel : public TrackedObject {
public:
    UserDataStore* get_UserData() const { return userData_; }
    void set_UserData(UserDataStore* userData) { userData_ = userData; }
    const std::any& get_Ref() const { return ref_; }
    void set_Ref(std::any ref) { ref_ = std::move(ref); }
    int get_Value() const { return value_; }
    void set_Value(int value) { value_ = value; }

private:
    UserDataStore* userData_ = nullptr;
    std::any ref_;
    int value_ = 0;
};

// Not tracked.
class PlainScreenObject {};
