#pragma once
// What an animator layer is playing: the hashes of the state's full path ("Layer.State") and of its
// short name, and how far it is through (1 = one whole clip length).
namespace platform {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;

    bool IsName(int hash) const { return hash == fullPathHash || hash == shortNameHash; }
};

}  // namespace platform
