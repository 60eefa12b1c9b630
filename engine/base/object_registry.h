#pragma once
// Registry of shared objects by id. Nothing in the engine inserts into it; find and remove
// behave as the host expects from an empty registry.
#include <memory>
#include <unordered_map>

namespace BattleCore {

class ObjectRegistry {
public:
    struct Entry {
        std::shared_ptr<void> object;
        int useCount = 0;
    };

    static ObjectRegistry* getInstance();
    // Deletes any previous registry and creates a new one.
    static ObjectRegistry* createInstance();
    static void destroyInstance();

    ObjectRegistry();

    // A hit counts as one more use.
    void* find(int id);
    // Drops one use; the entry goes with its last use.
    void remove(int id);
    void insert(int id, std::shared_ptr<void> object);

private:
    std::unordered_map<int, Entry> entries_;
};

}  // namespace BattleCore
