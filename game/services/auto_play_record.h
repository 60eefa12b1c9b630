#pragma once
// What the auto-play upload needs of a fighter's auto-play record (the battle's auto-play controller
// implements it): its key for the log, its fighter, its JSON form and the trimming of its clips.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

class AutoPlayRecord {
public:
    virtual ~AutoPlayRecord() = default;

    // The fighter's key-and-rarity text the record is stored under.
    virtual std::string GetRecordKey() const = 0;
    // The fighter id of the fighter that played it.
    virtual int32_t GetRecordFighterId() const = 0;
    virtual nlohmann::ordered_json ToJson() const = 0;
    // Keeps that fraction (0 to 1) of the clips, the newest, and at least one.
    virtual void TrimClips(float fraction) = 0;
};
