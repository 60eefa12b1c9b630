#include "combat/hit/hit_check_manager.h"

#include <algorithm>
#include <iterator>

#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_group.h"

namespace {

HitCheckManager* g_hitCheckManager = nullptr;

// Visits the entries in ascending id order. A visit that added or removed a group (changes moved on)
// may have left the entry at hand dead: the walk then moves on by key. Otherwise the next node is the
// one the key search would find.
template <class Map, class Visit>
void forEachEntry(Map& map, const uint64_t& changes, Visit visit) {
    for (auto it = map.begin(); it != map.end();) {
        const uint32_t id = it->first;
        const uint64_t before = changes;
        visit(id, it->second);
        it = changes == before ? std::next(it) : map.upper_bound(id);
    }
}

// As map.try_emplace(key, value), in a spare node when there is one.
template <class Map, class Value>
void insertReusing(Map& map, std::vector<typename Map::node_type>& spares, uint32_t key, const Value& value) {
    if (spares.empty()) {
        map.try_emplace(key, value);
        return;
    }
    typename Map::node_type node = std::move(spares.back());
    spares.pop_back();
    node.key() = key;
    node.mapped() = value;
    auto result = map.insert(std::move(node));
    if (!result.inserted) spares.push_back(std::move(result.node));
}

bool anyBits(uint32_t mask, uint32_t bits) {
    return (mask & bits) != 0;
}

// Each side's checkMask meets the other's sideMask.
bool sidesMeet(const CHitGroup& a, const CHitGroup& b) {
    return anyBits(a.getCheckMask(), b.getSideMask()) && anyBits(b.getCheckMask(), a.getSideMask());
}

// Both callbacks hear of the contact, each with its own group first.
void report(CHitGroup& a, CHitGroup& b) {
    if (a.isCallbackEnabled() && a.getCallback()) a.getCallback()->onHit(a, b);
    if (b.isCallbackEnabled() && b.getCallback()) b.getCallback()->onHit(b, a);
}

}  // namespace

HitCheckManager::HitCheckManager() {
    // Two fighters' bodies, pushes and sensors, the stage and a few dozen attacks with their clash
    // areas stay within this.
    constexpr uint32_t kPreparedNodes = 128;
    categories_.reserve(kPreparedNodes);
    spareGroupNodes_.reserve(kPreparedNodes);
    spareCategoryNodes_.reserve(kPreparedNodes);
    GroupMap groups;
    CategoryMap categories;
    for (uint32_t i = 0; i < kPreparedNodes; ++i) {
        groups.try_emplace(i);
        categories.try_emplace(i, Registration{0, nullptr});
    }
    while (!groups.empty()) spareGroupNodes_.push_back(groups.extract(groups.begin()));
    while (!categories.empty()) spareCategoryNodes_.push_back(categories.extract(categories.begin()));
    sweepFirsts_.reserve(kPreparedNodes);
    sweepSeconds_.reserve(kPreparedNodes);
    meetingPairs_.reserve(4 * kPreparedNodes);
}

HitCheckManager* HitCheckManager::getInstance() {
    return g_hitCheckManager;
}

HitCheckManager* HitCheckManager::createInstance() {
    if (!g_hitCheckManager) g_hitCheckManager = new HitCheckManager();
    return g_hitCheckManager;
}

void HitCheckManager::destroyInstance() {
    delete g_hitCheckManager;
    g_hitCheckManager = nullptr;
}

uint32_t HitCheckManager::add(Category category, CHitGroup* group, const float* timeFactor) {
    if (!group) return kNoId;
    const uint32_t id = idCounter_;
    group->registeredId_ = static_cast<int32_t>(id);
    insertReusing(groups_[category], spareGroupNodes_, id, Entry{group, timeFactor});
    insertReusing(categories_, spareCategoryNodes_, id, Registration{static_cast<int32_t>(category), group});
    ++additions_;
    ++groupChanges_;
    setNextId(id + 1);
    return id;
}

uint32_t HitCheckManager::addGroup(int32_t category, CHitGroup* group, const float* timeFactor) {
    if (category < 0 || category >= kCategoryCount) return kNoId;
    return add(static_cast<Category>(category), group, timeFactor);
}

bool HitCheckManager::removeGroup(uint32_t id) {
    const auto found = categories_.find(id);
    if (found == categories_.end()) return false;
    if (auto node = groups_[found->second.category].extract(id)) spareGroupNodes_.push_back(std::move(node));
    spareCategoryNodes_.push_back(categories_.extract(found));
    ++groupChanges_;
    return true;
}

CHitGroup* HitCheckManager::findGroup(uint32_t id) const {
    const auto found = categories_.find(id);
    return found == categories_.end() ? nullptr : found->second.group;
}

int32_t HitCheckManager::findCategory(uint32_t id) const {
    const auto found = categories_.find(id);
    return found == categories_.end() ? -1 : found->second.category;
}

size_t HitCheckManager::getGroupCount(int32_t category) const {
    return category >= 0 && category < kCategoryCount ? groups_[category].size() : 0;
}

void HitCheckManager::setCheckFlag(int32_t category, bool flag) {
    if (category >= 0 && category < kCategoryCount && category != kExtra8) checkFlags_[category] = flag;
}

bool HitCheckManager::getCheckFlag(int32_t category) const {
    return category >= 0 && category < kCategoryCount && checkFlags_[category];
}

// Place, resize, tell the callback a pass begins (enabled or not), clear the latest results. Disabled
// groups are refreshed too: they only take part in no test.
void HitCheckManager::refresh(Category category, float scale) {
    forEachEntry(groups_[category], groupChanges_, [scale](uint32_t, Entry& entry) {
        CHitGroup& group = *entry.group;
        group.updateWorldMatrices();
        group.updateShapes(entry.timeFactor ? scale * *entry.timeFactor : scale);
        if (CHitCallBackBase* callback = group.getCallback()) callback->onUpdate();
        group.resetResults();
    });
}

// The push bodies have moved since the push pass; their sizes have not changed.
void HitCheckManager::placePushGroups() {
    forEachEntry(groups_[kPush], groupChanges_, [](uint32_t, Entry& entry) { entry.group->updateWorldMatrices(); });
}

template <class Condition>
void HitCheckManager::check(Category first, Category second, bool collect, Condition condition,
                            uint32_t startA, const uint32_t* afterB) {
    GroupMap& firsts = groups_[first];
    GroupMap& seconds = groups_[second];
    // Without a pair no callback runs, so nothing can join.
    if (firsts.empty() || seconds.empty()) return;
    for (auto at = firsts.lower_bound(startA); at != firsts.end();) {
        const uint32_t idA = at->first;
        CHitGroup& groupA = *at->second.group;
        auto it = afterB && idA == startA ? seconds.upper_bound(*afterB) : seconds.begin();
        for (; it != seconds.end();) {
            const uint32_t idB = it->first;
            CHitGroup& groupB = *it->second.group;
            if (condition(groupA, groupB) && groupA.hitTest(&groupB, collect)) {
                report(groupA, groupB);
                // A callback took A out: it has nothing more to meet in this check.
                if (!firsts.contains(idA)) break;
            }
            it = seconds.upper_bound(idB);
        }
        // Moves on by key, so that a callback that removed A (or any other) leaves no dead iterator.
        at = firsts.upper_bound(idA);
    }
}

void HitCheckManager::findMeetingPairs() {
    const auto byStart = [](const SweepEntry& a, const SweepEntry& b) {
        return a.bounds.lo[0] < b.bounds.lo[0] || (a.bounds.lo[0] == b.bounds.lo[0] && a.id < b.id);
    };
    std::sort(sweepFirsts_.begin(), sweepFirsts_.end(), byStart);
    std::sort(sweepSeconds_.begin(), sweepSeconds_.end(), byStart);
    meetingPairs_.clear();
    // Sort and sweep along x: whichever of the two next entries starts first meets the entries of the
    // other list that start before it ends. Each pair whose x spans meet is found once, then y and z
    // are compared.
    const auto meetAll = [this](const SweepEntry& own, const std::vector<SweepEntry>& others, size_t from,
                                bool ownIsFirst) {
        for (size_t k = from; k < others.size() && others[k].bounds.lo[0] <= own.bounds.hi[0]; ++k) {
            const SweepEntry& other = others[k];
            if (!own.bounds.meets(other.bounds)) continue;
            meetingPairs_.emplace_back(ownIsFirst ? own.id : other.id, ownIsFirst ? other.id : own.id);
        }
    };
    size_t i = 0;
    size_t j = 0;
    while (i < sweepFirsts_.size() && j < sweepSeconds_.size()) {
        if (sweepFirsts_[i].bounds.lo[0] <= sweepSeconds_[j].bounds.lo[0])
            meetAll(sweepFirsts_[i++], sweepSeconds_, j, true);
        else
            meetAll(sweepSeconds_[j++], sweepFirsts_, i, false);
    }
    std::sort(meetingPairs_.begin(), meetingPairs_.end());
}

template <class FirstMay, class SecondMay, class Condition>
void HitCheckManager::checkMeeting(Category first, Category second, FirstMay firstMay, SecondMay secondMay,
                                   Condition condition) {
    if (!broadPhase_ || additions_ != refreshedAt_) {
        check(first, second, true, condition);
        return;
    }
    GroupMap& firsts = groups_[first];
    GroupMap& seconds = groups_[second];
    const uint32_t maskChanges = CHitGroup::getMaskChanges();
    // The shapes stand where this pass's refresh placed them.
    const auto list = [](const GroupMap& map, std::vector<SweepEntry>& out, auto may) {
        out.clear();
        for (const auto& [id, entry] : map) {
            if (!may(*entry.group)) continue;
            const HitBounds bounds = entry.group->computeBounds();
            if (!bounds.isEmpty()) out.push_back({bounds, id});
        }
    };
    // Either side without a group to meet leaves nothing to test. Most steps have no attack that may
    // meet anything, so the masks are asked before any bounds are measured.
    const auto anyMay = [](const GroupMap& map, auto may) {
        return std::any_of(map.begin(), map.end(), [&may](const auto& item) { return may(*item.second.group); });
    };
    if (!anyMay(firsts, firstMay) || !anyMay(seconds, secondMay)) return;
    // The attacks first: they are fewer, and often not yet out.
    list(firsts, sweepFirsts_, firstMay);
    if (sweepFirsts_.empty()) return;
    list(seconds, sweepSeconds_, secondMay);
    if (sweepSeconds_.empty()) return;
    findMeetingPairs();
    for (const auto& [idA, idB] : meetingPairs_) {
        // Groups a callback took out are not met any more, as in the walk over every pair.
        const auto a = firsts.find(idA);
        if (a == firsts.end()) continue;
        const auto b = seconds.find(idB);
        if (b == seconds.end()) continue;
        CHitGroup& groupA = *a->second.group;
        CHitGroup& groupB = *b->second.group;
        if (!condition(groupA, groupB) || !groupA.hitTest(&groupB, true)) continue;
        report(groupA, groupB);
        if (additions_ != refreshedAt_ || CHitGroup::getMaskChanges() != maskChanges) {
            check(first, second, true, condition, idA, &idB);
            return;
        }
    }
}

// Every ordered pair, so two push bodies in contact are reported twice per pass.
void HitCheckManager::checkPushPairs() {
    check(kPush, kPush, true, [](const CHitGroup& a, const CHitGroup& b) { return &a != &b; });
}

void HitCheckManager::checkPushAgainst5() {
    if (!flags(kExtra5, kPush)) return;
    check(kPush, kExtra5, true, [](const CHitGroup& a, const CHitGroup& b) {
        return anyBits(a.getCheckMask(), kCategory5ContactBit) && anyBits(b.getCheckMask(), kBodySideBits);
    });
}

void HitCheckManager::checkStageContact() {
    if (!flags(kStageContact, kStage)) return;
    check(kStageContact, kStage, true, [](const CHitGroup& a, const CHitGroup& b) {
        return anyBits(a.getCheckMask(), kStageContactBit) && anyBits(b.getCheckMask(), kStageContactBit);
    });
}

// An attack never clashes with the groups its clash area lists, its own striking area among them.
// The masks go first: they are cheaper than the lists and settle most pairs.
void HitCheckManager::checkAttackClash() {
    const auto clashes = [](const CHitGroup& g) { return anyBits(g.getCheckMask(), kClashSideBits); };
    checkMeeting(kAttack, kClash, clashes, clashes, [](const CHitGroup& a, const CHitGroup& b) {
        return anyBits(a.getCheckMask(), kClashSideBits) && anyBits(b.getCheckMask(), kClashSideBits) &&
               sidesMeet(a, b) && !a.isIgnoring(static_cast<uint32_t>(b.getRegisteredId())) &&
               !b.isIgnoring(static_cast<uint32_t>(a.getRegisteredId()));
    });
}

void HitCheckManager::check5AgainstClash() {
    check(kExtra5, kClash, true, [](const CHitGroup& a, const CHitGroup& b) {
        return anyBits(a.getCheckMask(), kClashSideBits) && anyBits(b.getCheckMask(), kCategory5ContactBit);
    });
}

void HitCheckManager::checkAttackOnBody() {
    checkMeeting(
        kAttack, kBody, [](const CHitGroup& a) { return anyBits(a.getCheckMask(), kBodySideBits); },
        [](const CHitGroup& b) { return anyBits(b.getCheckMask(), kClashSideBits); },
        [](const CHitGroup& a, const CHitGroup& b) {
            return anyBits(a.getCheckMask(), kBodySideBits) && anyBits(b.getCheckMask(), kClashSideBits) &&
                   sidesMeet(a, b);
        });
}

void HitCheckManager::check5Against6() {
    if (!flags(kExtra6, kPush)) return;
    check(kExtra5, kExtra6, true, [](const CHitGroup& a, const CHitGroup& b) {
        return anyBits(a.getCheckMask(), kCategory6ContactBit) &&
               anyBits(b.getCheckMask(), kCategory5ContactBit);
    });
}

void HitCheckManager::checkPushAgainst6() {
    if (!flags(kExtra6, kPush)) return;
    check(kPush, kExtra6, false, [](const CHitGroup& a, const CHitGroup& b) {
        return anyBits(a.getCheckMask(), kCategory6ContactBit) && anyBits(b.getCheckMask(), kBodySideBits);
    });
}

void HitCheckManager::checkClashAgainst8() {
    check(kClash, kExtra8, true, [](const CHitGroup& a, const CHitGroup& b) {
        return anyBits(a.getCheckMask(), kCategory8ContactBit) && anyBits(b.getCheckMask(), kClashSideBits);
    });
}

void HitCheckManager::runPushPass(float scale) {
    refresh(kPush, scale);
    if (checkFlags_[kPush]) checkPushPairs();
}

void HitCheckManager::runStagePass(float scale) {
    refresh(kStageContact, scale);
    refresh(kStage, scale);
    refresh(kExtra5, scale);
    placePushGroups();
    checkPushAgainst5();
    checkStageContact();
}

void HitCheckManager::runPushRecheck() {
    placePushGroups();
    checkPushAgainst5();
}

void HitCheckManager::runAttackPass(float scale) {
    // A group added from here on (by a refresh's callback too) may lack bounds of this pass.
    refreshedAt_ = additions_;
    refresh(kAttack, scale);
    refresh(kBody, scale);
    refresh(kExtra6, scale);
    refresh(kClash, scale);
    refresh(kExtra8, scale);
    if (checkFlags_[kAttack]) {
        if (checkFlags_[kClash]) {
            checkAttackClash();
            check5AgainstClash();
        }
        if (checkFlags_[kBody]) checkAttackOnBody();
    }
    check5Against6();
    checkPushAgainst6();
    checkClashAgainst8();
}
