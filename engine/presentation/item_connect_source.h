#pragma once
// Where item models find the connect data of the customise items: the common battle data, which
// installs itself while it exists, so that presentation needs no fighter header.
#include "base/resource/resource_list.h"

class ItemConnectSource {
public:
    // The installed source; null while there is none.
    static ItemConnectSource* installed() { return installed_; }
    // Null uninstalls.
    static void install(ItemConnectSource* source) { installed_ = source; }

    // True once the connect list (and the rest of the common data) has loaded.
    virtual bool checkLoadComplete() = 0;
    virtual const vesk::ResourceList& itemConnects() const = 0;

protected:
    ~ItemConnectSource() = default;

private:
    static inline ItemConnectSource* installed_ = nullptr;
};
