#pragma once
// A fighter of character 5 bound to a loaded set whose motion-head data holds a small Lua script,
// posed by a fake skeleton (or a real one a derived fixture gives): the script counts its ticks in
// TICKS and plays "walk", whose root bone moves 0.1 along z per frame, or "stand", which does not
// move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/resource/type_codes.h"
#include "fake_skeleton_animation.h"
#include "fighter/character_id_text.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/script_engine.h"
#include "fighter/player_character.h"
#include "loaded_character_set.h"
#include "motion/motion_head_fixture.h"
#include "null_ext_interface.h"
#include "presentation/event_queue.h"
#include "tools/datatool/mhd_writer.h"

namespace fighter_test {

inline constexpr float kWalkPerFrame = 0.1f;

inline const char* const kFighterScript = R"(
TICKS = 0
script = {}
function script.hdrOnTick___common_script__() SetInitShift("walk") end
function script.hdrOnTick_walk() TICKS = TICKS + 1 end
function script.hdrOnTick_stand() TICKS = TICKS + 1 end
)";

// A skeleton rooted at "CENTER_RT" with a neck and both weapon bones.
inline std::vector<FakeSkeletonAnimation::Bone> centreRootedBones() {
    return {{"CENTER_RT", 0x0FFFFFFF}, {"Neck", 0}, {"THROW_NULL", 0}, {"weapon01", 1}, {"weapon09", 1}};
}

inline datatool::MhdHeader motionHeader(const std::string& name, const std::string& motion, uint16_t length,
                                        uint16_t blend = 0) {
    datatool::MhdHeader out;
    out.name = name;
    out.length = length;
    out.blend = blend;
    out.lines[0].motion = motion;
    out.lines[0].start = 0.0f;
    out.lines[0].end = -1.0f;
    out.lines[0].speed = 1.0f;
    return out;
}

// The events a flush hands to the host, as "name value".
class EventNames : public NullExtInterface {
public:
    void sendEvent(const std::string& name, int value, const void* data, int size, int, int) override {
        sent.push_back(name + " " + std::to_string(value));
        if (size == static_cast<int>(sizeof(const char*)) && data &&
            name.find("mothead") != std::string::npos)
            names.push_back(*static_cast<const char* const*>(data));
    }
    std::vector<std::string> sent;
    std::vector<std::string> names;
};

class ScriptedFighterTest : public ResourceManagerTest {
protected:
    void SetUp() override {
        ResourceManagerTest::SetUp();
        EventQueue::createInstance();
        makeLoaded(set_, 5);
        ASSERT_TRUE(set_.isLoaded());
        datatool::MhdSource source;
        source.text = script_;
        source.headers = {motionHeader("walk", "walk", 60, blend_),
                          motionHeader("stand", "stand", 60, blend_)};
        source.headers.insert(source.headers.end(), extraHeaders_.begin(), extraHeaders_.end());
        auto script = motion_test::attachBytes(datatool::writeMotionHead(source));
        script->typeCode = vesk::kTypeMotionHead;
        script->name = characterIdString(5);
        set_.commonList = loadedList({loadedResource(vesk::kTypeHumanHit, characterIdString(5)), script});
        if (!skeletonList_.empty()) {
            // The fighter's own component binds the skeleton and animations of its motion list.
            set_.motionList = loadedList(skeletonList_);
            ASSERT_TRUE(fighter_->bindResources(set_));
            fighter_->resetState();
            flush();
            return;
        }

        skeleton_ = std::make_shared<FakeSkeletonAnimation>(bones_);
        skeleton_->addAnimation(characterIdString(5), "walk", 100.0f);
        skeleton_->addAnimation(characterIdString(5), "stand", 100.0f);
        skeleton_->setPose([](const std::string&, const std::string& motion, float frame, int bone) {
            kvAnimation::vgMatrix44 m;
            if (bone == 0 && motion == "walk") m.m[3][2] = kWalkPerFrame * frame;
            if (bone != 0) m.m[3][1] = 1.0f;
            return m;
        });
        fighter_->setAnimationComponent(skeleton_);
        ASSERT_TRUE(fighter_->bindResources(set_));
        fighter_->resetState();
        flush();
    }
    void TearDown() override {
        fighter_.reset();
        set_ = CharacterResourceSet{};
        EventQueue::destroyInstance();
        ResourceManagerTest::TearDown();
    }

    int ticks() {
        lua_State* L = fighter_->motHead->engine().luaState();
        lua_getglobal(L, "TICKS");
        const int value = static_cast<int>(lua_tointeger(L, -1));
        lua_pop(L, 1);
        return value;
    }
    void step(float timeScale = 1.0f, int times = 1) {
        for (int i = 0; i < times; ++i) {
            fighter_->preUpdate(timeScale);
            fighter_->update(timeScale);
            fighter_->outputPose();
            fighter_->postUpdate();
        }
    }
    EventNames flush() {
        EventNames host;
        EventQueue::getInstance()->flush(&host);
        return host;
    }

    uint16_t blend_ = 0;
    // The fighter's script; a derived fixture may set its own before SetUp.
    std::string script_ = kFighterScript;
    std::vector<FakeSkeletonAnimation::Bone> bones_ = centreRootedBones();
    // A derived fixture's own headers, and the resources of a real skeleton (a "VBN" and its "OMO"
    // animations) that take the fake's place when given.
    std::vector<datatool::MhdHeader> extraHeaders_;
    std::vector<std::shared_ptr<vesk::ResourceData>> skeletonList_;
    CharacterResourceSet set_;
    std::shared_ptr<FakeSkeletonAnimation> skeleton_;
    std::unique_ptr<PlayerCharacter> fighter_ = std::make_unique<PlayerCharacter>(1);
};

}  // namespace fighter_test
