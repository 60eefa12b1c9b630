// Cost of one pair test, dispatch included, for the cells a fight runs: attacks (spheres, capsules,
// oriented boxes, cylinders) against body parts (spheres, cylinders, soft cylinders, capsules), body
// parts pushing each other, and body parts against the stage floor. Each cell runs once with the two
// shapes in contact and once apart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_soft_cylinder_y_aligned.h"
#include "combat/hit/hit_sphere.h"

namespace {

using kvAnimation::vgMatrix44;

// A placement turned a little about y, as bones and attacks rarely line up with the world axes.
vgMatrix44 placement(float x, float y, float z) {
    vgMatrix44 m;
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    m.m[0][0] = c;
    m.m[0][2] = -s;
    m.m[2][0] = s;
    m.m[2][2] = c;
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

std::unique_ptr<CHitBase> makeShape(int32_t code) {
    switch (code) {
        case CHitBase::kSphere: {
            auto s = std::make_unique<CHitSphere>();
            s->setRadius(0.5f);
            return s;
        }
        case CHitBase::kCylinderYAligned:
        case CHitBase::kSoftCylinderYAligned: {
            std::unique_ptr<CHitCylinderYAligned> y;
            if (code == CHitBase::kCylinderYAligned) {
                y = std::make_unique<CHitCylinderYAligned>();
            } else {
                y = std::make_unique<CHitSoftCylinderYAligned>();
            }
            y->setRadius(0.4f);
            y->setHeight(1.6f);
            return y;
        }
        case CHitBase::kAABB:
        case CHitBase::kOBB: {
            std::unique_ptr<CHitAABB> b;
            if (code == CHitBase::kAABB) {
                b = std::make_unique<CHitAABB>();
            } else {
                b = std::make_unique<CHitOBB>();
            }
            b->setSize(0.6f, 0.8f, 1.0f);
            return b;
        }
        case CHitBase::kPlane: {
            auto q = std::make_unique<CHitPlane>();
            q->setNormal(0.0f, 1.0f, 0.0f);
            return q;
        }
        default: {  // capsule
            auto k = std::make_unique<CHitCapsule>();
            k->setRadius(0.3f);
            k->setHeight(1.2f);
            return k;
        }
    }
}

void runPair(benchmark::State& state, int32_t self, int32_t other, bool contact) {
    const auto a = makeShape(self);
    const auto b = makeShape(other);
    // One shape stays at the origin and the other moves: beside it or far from it, or, with the floor in
    // the pair, standing on the floor or floating above it.
    const bool floor = self == CHitBase::kPlane || other == CHitBase::kPlane;
    CHitBase& moving = other == CHitBase::kPlane ? *a : *b;
    CHitBase& fixed = &moving == a.get() ? *b : *a;
    fixed.setWorldMatrix(vgMatrix44{});
    if (contact) {
        moving.setWorldMatrix(placement(0.5f, 0.3f, 0.2f));
    } else {
        moving.setWorldMatrix(floor ? placement(0.5f, 3.0f, 0.2f) : placement(5.0f, 3.0f, 4.0f));
    }
    a->updateShape(1.0f);
    b->updateShape(1.0f);

    bool hit = false;
    for (auto _ : state) {
        hit = a->hitTest(*b);
        benchmark::DoNotOptimize(hit);
        benchmark::ClobberMemory();
    }
    if (hit != contact) state.SkipWithError("the placement does not give the intended answer");
    state.SetItemsProcessed(state.iterations());
}

struct Cell {
    int32_t self, other;
};

// Attack on body (and the reverse, as the body's callbacks see it), push pairs, stage contact, clash.
constexpr Cell kFightCells[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 8}, {8, 1}, {8, 2}, {8, 3}, {8, 8}, {5, 1}, {5, 2}, {5, 3}, {5, 8},
    {5, 5}, {2, 1}, {2, 2}, {2, 8}, {3, 3}, {3, 8}, {1, 6}, {2, 6}, {3, 6}, {8, 6}, {6, 3},
};

const char* name(int32_t code) {
    static const char* const kNames[] = {"?",   "sphere", "cylinder", "soft_cylinder", "aabb",
                                         "obb", "plane",  "pillar",   "capsule"};
    return code >= 1 && code <= 8 ? kNames[code] : kNames[0];
}

}  // namespace

int main(int argc, char** argv) {
    for (const Cell& cell : kFightCells) {
        for (bool contact : {true, false}) {
            const std::string label = std::string("BM_HitPair/") + name(cell.self) + "/" + name(cell.other) +
                                      (contact ? "/contact" : "/apart");
            benchmark::RegisterBenchmark(label.c_str(), [cell, contact](benchmark::State& state) {
                runPair(state, cell.self, cell.other, contact);
            });
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
