/*
 * Writes bone data blocks with the data tool's writer, loads them through CModelBoneData and
 * compares every answer with the source or with matrices worked out independently here. The
 * helpers build the expected local and world bind matrices from the source bones, so an error in
 * the loader's own matrix code cannot hide. Loading works on the caller's bytes: a big-endian
 * block is converted in place, and a refused block must be left as it was. The later cases damage
 * a good block in one way at a time and expect the object to answer as if it had no bones.
 */
#include "presentation/anim/model_bone_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model_bone_data_fixture.h"
#include "presentation/anim/anim_math.h"

namespace {

using anim_test::body;
using anim_test::bone;
using anim_test::BuiltBoneData;
using anim_test::kRoot;
using anim_test::skeleton;
using kvAnimation::BoneBindValues;
using kvAnimation::CModelBoneData;
using kvAnimation::vgMatrix44;

constexpr uint32_t kNone = CModelBoneData::kNoBone;

class ModelBoneData : public anim_test::LibraryHeapTest {};

// Lets the factors below be written as they look on paper, with the outer lists as rows and the
// inner ones as columns.
vgMatrix44 rows(std::initializer_list<std::initializer_list<float>> values) {
    vgMatrix44 out;
    int r = 0;
    for (const auto& row : values) {
        int c = 0;
        for (float v : row) out.m[r][c++] = v;
        ++r;
    }
    return out;
}

vgMatrix44 product(std::initializer_list<vgMatrix44> factors) {
    // A default matrix is the identity, so the product starts neutral. The factors are multiplied
    // from left to right in the order they are listed.
    vgMatrix44 out;
    for (const vgMatrix44& f : factors) out = kvAnimation::multiplyMatrix44(&out, &f);
    return out;
}

// Scale, then about X, Y and Z in turn, then the translation: the bind transform built factor by factor.
vgMatrix44 expectedLocal(const datatool::VbnBone& b) {
    const auto [x, y, z] = b.rotation;
    const auto [sx, sy, sz] = b.scale;
    const auto [tx, ty, tz] = b.translation;
    const float cx = std::cos(x), snx = std::sin(x), cy = std::cos(y), sny = std::sin(y);
    const float cz = std::cos(z), snz = std::sin(z);
    // The translation sits in the last row, so points are row vectors and the leftmost factor acts
    // first. Scale therefore comes first and translation last; with the order reversed, the offset
    // would be scaled and turned too.
    return product({rows({{sx, 0, 0, 0}, {0, sy, 0, 0}, {0, 0, sz, 0}, {0, 0, 0, 1}}),
                    rows({{1, 0, 0, 0}, {0, cx, snx, 0}, {0, -snx, cx, 0}, {0, 0, 0, 1}}),
                    rows({{cy, 0, -sny, 0}, {0, 1, 0, 0}, {sny, 0, cy, 0}, {0, 0, 0, 1}}),
                    rows({{cz, snz, 0, 0}, {-snz, cz, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}),
                    rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {tx, ty, tz, 1}})});
}

void expectNear(const vgMatrix44& actual, const vgMatrix44& expected, float tolerance,
                const std::string& what) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], tolerance) << what << " [" << r << "][" << c << "]";
        }
    }
}

// W(i) = L(i) x L(parent) x ... x L(root), walked here from the source.
vgMatrix44 expectedWorld(const datatool::VbnSource& source, uint32_t index) {
    vgMatrix44 world;
    // Climbs from the bone to its root, each parent multiplied on the right. For hand_L of body()
    // that is L(4) x L(3) x L(1) x L(0). The walk ends at the kRoot marker, so the source must not
    // contain a parent cycle.
    for (uint32_t b = index; b != kRoot; b = source.bones[b].parent) {
        const vgMatrix44 local = expectedLocal(source.bones[b]);
        world = kvAnimation::multiplyMatrix44(&world, &local);
    }
    return world;
}

// The name, id and index asked for here all exist in an undamaged body(), so a miss shows that the
// whole object was refused and not merely that the bone is unknown.
void expectUnusable(const CModelBoneData& data) {
    EXPECT_FALSE(data.isUsable());
    EXPECT_EQ(data.getDataSize(), 0u);
    EXPECT_EQ(data.getBoneCount(), 0u);
    EXPECT_EQ(data.findBone("root"), kNone);
    EXPECT_EQ(data.findBoneById(100), kNone);
    EXPECT_EQ(data.getBoneName(0), nullptr);
    EXPECT_EQ(data.getParent(0), kNone);
    EXPECT_EQ(data.getInverseBindMatrix(0), nullptr);
    vgMatrix44 local;
    EXPECT_EQ(data.getLocalMatrix(0, &local), CModelBoneData::kStatusOutOfRange);
    BoneBindValues bind;
    EXPECT_FALSE(data.getBindValues(0, &bind));
    EXPECT_EQ(data.findBindValues(0), nullptr);
}

TEST_F(ModelBoneData, IndexesBonesGroupsNamesAndIds) {
    const datatool::VbnSource source = body();
    const BuiltBoneData data(source);
    ASSERT_TRUE(data->isUsable());
    EXPECT_EQ(data->getDataSize(), data.bytes.size());
    // The header pointer is the start of the caller's bytes, so the block is read where it lies
    // and has to outlive the object.
    EXPECT_EQ(data->getHeader(), data.bytes.data());
    ASSERT_EQ(data->getBoneCount(), 9u);

    const uint32_t groupCounts[] = {7, 0, 1, 1};
    // Each first bone is the sum of the counts before it: 0, 7, 7 + 0 = 7, 7 + 0 + 1 = 8. The
    // empty group 1 therefore shares its first index with group 2.
    const uint32_t groupFirsts[] = {0, 7, 7, 8};
    for (uint32_t g = 0; g < 4; ++g) {
        EXPECT_EQ(data->getGroupBoneCount(g), groupCounts[g]) << g;
        EXPECT_EQ(data->getGroupFirstBone(g), groupFirsts[g]) << g;
    }
    for (uint32_t b = 0; b < 9; ++b) {
        EXPECT_STREQ(data->getBoneName(b), source.bones[b].name.c_str());
        EXPECT_EQ(data->getParent(b), source.bones[b].parent);
        EXPECT_EQ(data->getBoneId(b), 100 + b);
        EXPECT_EQ(data->findBone(source.bones[b].name.c_str()), b);
        EXPECT_EQ(data->findBoneById(100 + b), b);
        BoneBindValues bind;
        ASSERT_TRUE(data->getBindValues(b, &bind));
        // The values can be had as a filled-in copy or as a pointer, and both must agree with the
        // source exactly.
        const BoneBindValues* inPlace = data->findBindValues(b);
        ASSERT_NE(inPlace, nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bind.translation[i], source.bones[b].translation[i]);
            EXPECT_EQ(bind.rotation[i], source.bones[b].rotation[i]);
            EXPECT_EQ(bind.scale[i], source.bones[b].scale[i]);
            EXPECT_EQ(inPlace->translation[i], source.bones[b].translation[i]);
            EXPECT_EQ(inPlace->rotation[i], source.bones[b].rotation[i]);
            EXPECT_EQ(inPlace->scale[i], source.bones[b].scale[i]);
        }
    }
    // Index 9 is one past the last bone, the first value the bounds check must reject.
    EXPECT_EQ(data->findBindValues(9), nullptr);
    EXPECT_EQ(data->findGroup3BoneById(108), 8u);
    EXPECT_EQ(data->findGroup3BoneById(104), kNone);  // bone 4 lies before group 3

    EXPECT_EQ(data->findBone("Hand_L"), kNone);  // case matters
    EXPECT_EQ(data->findBone(nullptr), kNone);
    EXPECT_EQ(data->findBoneById(99), kNone);
    EXPECT_EQ(data->getBoneName(9), nullptr);
    EXPECT_EQ(data->getParent(9), kNone);
    EXPECT_EQ(data->getInverseBindMatrix(9), nullptr);
    vgMatrix44 local;
    EXPECT_EQ(data->getLocalMatrix(9, &local), CModelBoneData::kStatusOutOfRange);
}

TEST_F(ModelBoneData, SharedNamesAndIdsFindTheLowerIndex) {
    datatool::VbnSource source =
        skeleton({bone("root", kRoot), bone("twin", 0), bone("twin", 0),
                  bone("late", 0, {}, {}, {1, 1, 1}, 3), bone("late2", 0, {}, {}, {1, 1, 1}, 3)});
    // The ids are changed after skeleton() has numbered the bones. Bones 1, 3 and 4 now share id
    // 7, and bones 3 and 4 are in group 3.
    source.bones[1].id = 7;
    source.bones[3].id = 7;
    source.bones[4].id = 7;
    const BuiltBoneData data(source);
    ASSERT_TRUE(data->isUsable());
    EXPECT_EQ(data->findBone("twin"), 1u);
    EXPECT_EQ(data->findBoneById(7), 1u);
    // Bone 1 has the same id but lies outside group 3, so this search gives bone 3 while the
    // general one gives bone 1.
    EXPECT_EQ(data->findGroup3BoneById(7), 3u);
}

TEST_F(ModelBoneData, LocalMatrixScalesRotatesThenTranslates) {
    const datatool::VbnSource source = body();
    const BuiltBoneData data(source);
    for (uint32_t b = 0; b < data->getBoneCount(); ++b) {
        vgMatrix44 local;
        ASSERT_EQ(data->getLocalMatrix(b, &local), CModelBoneData::kStatusOk);
        expectNear(local, expectedLocal(source.bones[b]), 1e-6f, source.bones[b].name);
    }
}

TEST_F(ModelBoneData, InverseBindMatricesUndoTheWorldBindPose) {
    // Parents listed after their children must give the same matrices.
    const std::vector<datatool::VbnSource> sources = {
        body(),
        skeleton({bone("hand", 2, {0.5f, 0, 0}, {0.3f, 0, 0}), bone("root", kRoot, {0, 1, 0}, {0, 0, 0.5f}),
                  bone("arm", 1, {0.2f, 0, 0.1f}, {0, 0.7f, 0}, {1.5f, 1, 1})}),
    };
    for (const datatool::VbnSource& source : sources) {
        const BuiltBoneData data(source);
        ASSERT_TRUE(data->isUsable());
        for (uint32_t b = 0; b < data->getBoneCount(); ++b) {
            const vgMatrix44 world = expectedWorld(source, b);
            // World bind times its inverse must be the identity. The tolerance allows for rounding
            // that builds up along the chain.
            const vgMatrix44 undone = kvAnimation::multiplyMatrix44(&world, data->getInverseBindMatrix(b));
            expectNear(undone, vgMatrix44{}, 2e-6f, source.bones[b].name);
            if (source.bones[b].parent == kRoot) {
                vgMatrix44 local;
                data->getLocalMatrix(b, &local);
                const vgMatrix44 inverse = kvAnimation::inverseMatrix44(&local);
                // A root has no parent to combine with, so its inverse bind matrix must equal the
                // inverse of its local matrix bit for bit.
                EXPECT_EQ(std::memcmp(&inverse, data->getInverseBindMatrix(b), sizeof inverse), 0);
            }
        }
    }
}

TEST_F(ModelBoneData, BigEndianBlockIsConvertedToItsLittleEndianTwin) {
    datatool::VbnSource source = body();
    // Gives bone 7 an extended block with nine extra words, so the comparison also covers the
    // conversion of a block longer than the plain one.
    source.bones[7].kind = 4;
    source.bones[7].subkind = 1;
    source.bones[7].words = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const BuiltBoneData little(source);
    // The little-endian twin is already built, so changing the flag now affects only the second
    // block.
    source.bigEndian = true;
    const BuiltBoneData big(source);
    ASSERT_TRUE(little->isUsable());
    ASSERT_TRUE(big->isUsable());
    // Names stay, every word is turned: the converted bytes are the twin's.
    EXPECT_EQ(big.bytes, little.bytes);
    EXPECT_EQ(big->getDataSize(), little->getDataSize());
    for (uint32_t b = 0; b < little->getBoneCount(); ++b) {
        EXPECT_EQ(
            std::memcmp(big->getInverseBindMatrix(b), little->getInverseBindMatrix(b), sizeof(vgMatrix44)), 0)
            << b;
    }
}

struct ExtendedCase {
    uint32_t subkind;
    size_t words;
    uint32_t blockSize;
};

TEST_F(ModelBoneData, ExtendedBlocksTakeTheSizeOfTheirSubkind) {
    // The sizes follow 40 + 4 x words: 3 words give 52 bytes, 7 give 68 and 9 give 76. A plain
    // block has 36.
    const ExtendedCase cases[] = {{0, 3, 52}, {3, 7, 68}, {4, 7, 68}, {1, 9, 76}, {2, 9, 76}, {5, 9, 76}};
    for (const ExtendedCase& c : cases) {
        for (bool bigEndian : {false, true}) {
            datatool::VbnSource source = skeleton(
                {bone("shape", kRoot, {1, 2, 3}), bone("next", 0, {4, 5, 6}, {0.5f, 0, 0}, {2, 2, 2})},
                bigEndian);
            source.bones[0].kind = 4;
            source.bones[0].subkind = c.subkind;
            // The extra words count up from 0xA0, so the last one shows both its place and its
            // byte order.
            for (size_t w = 0; w < c.words; ++w)
                source.bones[0].words.push_back(0xA0 + static_cast<uint32_t>(w));
            const BuiltBoneData data(source);
            ASSERT_TRUE(data->isUsable()) << c.subkind;
            uint32_t size = 0;
            const uint8_t* first = data->getBoneDataBlock(0, &size);
            EXPECT_EQ(size, c.blockSize) << c.subkind;
            // The second block starts right where the first ends, so a wrong size for the subkind
            // would shift what is read for bone 1.
            EXPECT_EQ(data->getBoneDataBlock(1, nullptr) - first, c.blockSize) << c.subkind;
            // Header, two records, the extended block and one plain block. For subkind 1 that is
            // 28 + 152 + 76 + 36 = 292.
            EXPECT_EQ(data->getDataSize(), 28u + 2 * 76 + c.blockSize + 36) << c.subkind;
            // The extra words are converted with the rest and left to their readers.
            uint32_t lastWord = 0;
            // The extra words end the block, so the last one lies four bytes before its end. With
            // three words it must be 0xA0 + 2 = 0xA2.
            std::memcpy(&lastWord, first + c.blockSize - 4, 4);
            EXPECT_EQ(lastWord, 0xA0 + c.words - 1) << c.subkind;
            BoneBindValues bind;
            ASSERT_TRUE(data->getBindValues(1, &bind));
            EXPECT_EQ(bind.translation[2], 6.0f);
            EXPECT_EQ(bind.scale[0], 2.0f);
        }
    }
}

TEST_F(ModelBoneData, BonesWithoutADataBlockBindAtTheIdentity) {
    datatool::VbnSource source =
        skeleton({bone("root", kRoot, {1, 1, 1}), bone("marker", 0, {7, 7, 7}), bone("next", 0, {4, 5, 6})});
    // Kind 9 has no data block, so the translation (7, 7, 7) given for this bone must not come
    // back.
    source.bones[1].kind = 9;
    const BuiltBoneData data(source);
    ASSERT_TRUE(data->isUsable());
    // Starts at 1 so that the 0 expected below must have been written by the call.
    uint32_t size = 1;
    // An empty block takes no room, so its position is the same as that of the next bone's block.
    EXPECT_EQ(data->getBoneDataBlock(1, &size), data->getBoneDataBlock(2, nullptr));
    EXPECT_EQ(size, 0u);
    BoneBindValues bind;
    ASSERT_TRUE(data->getBindValues(1, &bind));
    EXPECT_EQ(bind.translation[0], 0.0f);
    EXPECT_EQ(bind.scale[0], 1.0f);
    ASSERT_TRUE(data->getBindValues(2, &bind));
    // Bone 2 still finds its own values, so the bone without a block has not moved the ones after
    // it.
    EXPECT_EQ(bind.translation[0], 4.0f);
}

struct CorruptCase {
    const char* what;
    // Changes the source before it is written. fullSize is the byte count of the undamaged body(),
    // from which the cutting cases work out where to stop.
    std::function<void(datatool::VbnSource&, size_t fullSize)> damage;
};

TEST_F(ModelBoneData, CorruptBlocksAreRefusedAndLeftUntouched) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The cuts fall just inside a boundary: 28 + 76 x 9 - 1 = 711 is one byte short of the end of
    // the records, and full - 1 is one byte short of the last block.
    const CorruptCase cases[] = {
        {"older version", [](auto& s, size_t) { s.version = 0x00010001; }},
        {"unknown magic", [](auto& s, size_t) { s.magic = 0x12345678; }},
        {"no bones", [](auto& s, size_t) { s.boneCount = 0; }},
        {"header cut short", [](auto& s, size_t) { s.truncateTo = 20; }},
        {"records cut short", [](auto& s, size_t) { s.truncateTo = 28 + 76 * 9 - 1; }},
        {"last block cut short", [](auto& s, size_t full) { s.truncateTo = full - 1; }},
        {"bone count past the records", [](auto& s, size_t) { s.boneCount = 10; }},
        {"huge bone count", [](auto& s, size_t) { s.boneCount = 0x7FFFFFFF; }},
        {"groups past the bone count",
         [](auto& s, size_t) {
             // The counts add up to 10, one more than the nine bones.
             s.groupCounts = {{7, 0, 1, 2}};
         }},
        {"group sum wrapping",
         [](auto& s, size_t) {
             // In 32 bits 0xFFFFFFFF + 2 wraps to 1, which is below the bone count, so a plain
             // 32-bit sum would let these groups through.
             s.groupCounts = {{0xFFFFFFFF, 2, 0, 0}};
         }},
        {"unterminated name", [](auto& s, size_t) { s.bones[3].unterminatedName = true; }},
        {"parent past the bones", [](auto& s, size_t) { s.bones[4].parent = 9; }},
        {"parent all ones", [](auto& s, size_t) { s.bones[4].parent = 0xFFFFFFFF; }},
        {"parent cycle", [](auto& s, size_t) { s.bones[1].parent = 4; }},
        {"own parent", [](auto& s, size_t) { s.bones[2].parent = 2; }},
        {"NaN bind value", [nan](auto& s, size_t) { s.bones[2].translation[0] = nan; }},
        {"infinite bind scale", [inf](auto& s, size_t) { s.bones[8].scale[1] = inf; }},
        {"extended block of an unknown subkind",
         [](auto& s, size_t) {
             s.bones[7].kind = 4;
             s.bones[7].subkind = 6;
             // Seven words make a length that subkinds 3 and 4 do use, which leaves the unknown
             // subkind as the fault.
             s.bones[7].words.assign(7, 1);
         }},
        {"extended block cut short",
         [](auto& s, size_t full) {
             s.bones[8].kind = 4;
             s.bones[8].subkind = 1;
             s.bones[8].words.assign(9, 1);
             // An extended block of 76 bytes is 40 longer than the plain 36 counted in full.
             // Ending at full + 36 cuts off exactly the last of the nine words.
             s.truncateTo = full + 4 + 4 * 8;
         }},
    };
    for (const CorruptCase& c : cases) {
        for (bool bigEndian : {false, true}) {
            // A fresh body for each run, so that one kind of damage does not carry over into the
            // next.
            datatool::VbnSource source = body();
            source.bigEndian = bigEndian;
            c.damage(source, datatool::writeBoneData(body()).size());
            std::vector<uint8_t> bytes = datatool::writeBoneData(source);
            const std::vector<uint8_t> before = bytes;
            const CModelBoneData data(bytes.data(), bytes.size());
            SCOPED_TRACE(std::string(c.what) + (bigEndian ? " (big-endian)" : ""));
            expectUnusable(data);
            // The pointer to the block is still reported after a refusal, even though the size and
            // the bone count are 0.
            EXPECT_EQ(data.getHeader(), bytes.data());
            // For the big-endian runs this means that conversion may not leave a trace when a
            // check fails, however late in the block the fault lies.
            EXPECT_EQ(bytes, before);
        }
    }
}

TEST_F(ModelBoneData, NoBlockOrNoHeapRoomLeavesItUnusable) {
    expectUnusable(CModelBoneData());
    expectUnusable(CModelBoneData(nullptr, 100));

    datatool::VbnSource source = body();
    // Big-endian on purpose: a conversion started before the heap request failed would show up in
    // the bytes.
    source.bigEndian = true;
    std::vector<uint8_t> bytes = datatool::writeBoneData(source);
    const std::vector<uint8_t> before = bytes;
    {
        // Declared before the data, so it is destroyed after it, and the heap has room again when
        // the block ends.
        anim_test::HeapExhaustion full;
        const CModelBoneData data(bytes.data(), bytes.size());
        expectUnusable(data);
        EXPECT_EQ(bytes, before);
    }
    // The same bytes load once there is room, so the failed attempt has not spoiled them.
    const CModelBoneData data(bytes.data(), bytes.size());
    EXPECT_TRUE(data.isUsable());
}

}  // namespace
