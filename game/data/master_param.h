#pragma once

// A tunable parameter of the master data: a key and its values in row order; readers take the first.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class T>
class MasterParam {
public:
    MasterParam(std::string key, std::vector<T> values) {
        set_Key(std::move(key));
        set_Values(std::move(values));
    }

    const std::string& get_Key() const { return key_; }
    void set_Key(std::string key) { key_ = std::move(key); }
    const std::vector<T>& get_Values() const { return values_; }
    void set_Values(std::vector<T> values) { values_ = std::move(values); }

    // std::out_of_range naming the key when the parameter has no value.
    const T& GetFirst() const {
        if (values_.empty())
            throw std::out_of_range("master data: the parameter '" + key_ + "' has no value");
        return values_.front();
    }

private:
    std::string key_;
    std::vector<T> values_;
};
