#pragma once
// Texts by category: categories 1-5 answer a random text of their array, 6 the text at an index.
#include <array>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class CategoryTextTable : public platform::Behaviour {
public:
    static constexpr int kIndexedCategory = 6;

    std::vector<std::string> texts1;
    std::vector<std::string> texts2;
    platform::Ref<platform::Object> reference;
    std::vector<std::string> texts3;
    std::vector<std::string> texts4;
    std::vector<std::string> texts5;
    std::vector<std::string> texts6;
    int selectedValue = 0;

    // Empty for another category, for any category while texts1 is empty, for an index outside
    // texts6, and (with an error) for an empty array of 2-5.
    std::string PickText(int category, int index) const;
    void SetSelectedValue(const platform::Object* sender, int value);
    void set_Used(bool used) { used_ = used; }
    bool get_Used() const { return used_; }
    void ClearUsed() { used_ = false; }

private:
    bool used_ = false;
};
