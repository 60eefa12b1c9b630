#pragma once

// A track's cache of precomputed state (built by track kinds that need one).

class SequenceTrack;

class SequenceTrackCache {
public:
    explicit SequenceTrackCache(SequenceTrack* track) : track_(track) {}
    virtual ~SequenceTrackCache() = default;

    SequenceTrack* Track() const { return track_; }
    bool IsBuilt() const { return built_; }

    // Builds unless built; with rebuild a built cache is cleared first.
    bool Build(bool rebuild = false) {
        if (built_) {
            if (!rebuild) return true;
            built_ = !OnClear();
        }
        built_ = OnBuild();
        return built_;
    }
    bool Rebuild() { return Build(true); }
    bool Clear() {
        if (built_) built_ = !OnClear();
        return !built_;
    }

protected:
    void SetTrack(SequenceTrack* track) { track_ = track; }
    virtual bool OnBuild() = 0;
    virtual bool OnClear() = 0;

private:
    SequenceTrack* track_;
    bool built_ = false;
};
