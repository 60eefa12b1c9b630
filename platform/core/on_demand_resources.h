#pragma once
// A small stand-in for a store of on-demand resources: a tag names a resource that is fetched
// before use. Here a tag is made available when the asset catalog holds the bundle it names
// ('>' standing for each folder separator); requests finish on a later frame. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class OnDemandResources {
public:
    class Request {
    public:
        bool isDone() const;
        // Empty on success.
        const std::string& error() const;
        // Gives the tag's resources back to the store.
        void Release();
        bool released() const;

    private:
        friend class OnDemandResources;
        struct State {
            std::string tag;
            int frame = 0;
            std::string error;
            bool released = false;
        };
        std::shared_ptr<State> state_;
    };

    OnDemandResources() = delete;
    static Request PreloadAsync(std::string_view tag);
    // Tags asked for, in order; and how many requests are held (not released).
    static const std::vector<std::string>& requestedTags();
    static int heldRequests();
    static void Reset();
};

}  // namespace platform
