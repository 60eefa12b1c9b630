/*
 * Checks layer names, masks and tags, and the swapping of an object's transform for a derived
 * kind. The layer tests restart the runtime with their own layer names, because these are passed
 * in as runtime options. Names and numbers are then looked up in both directions, and values
 * outside the range give a neutral answer or are refused with a logged error. The tag tests run on
 * the plain fixture and follow lookups as objects are deactivated and destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

class LayersTest : public RuntimeTest {
protected:
    LayersTest() {
        RuntimeOptions chosen = options();
        chosen.layerNames = {{8, "Stage"}, {31, "Top"}, {3, "Reserved"}};
        // Has to exist before the restart, which is when the refused layer name is logged. The
        // count is copied out because the capture ends with the constructor.
        LogCapture log;
        restart(std::move(chosen));
        refusedLayerErrors = log.count(LogType::Error);
    }
    std::size_t refusedLayerErrors = 0;
};

TEST_F(LayersTest, NamesMapBothWaysAndBuildMasks) {
    EXPECT_EQ(refusedLayerErrors, 1u);  // layer 3 is not a user layer
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Stage"), 8);
    // A refused name is left out entirely, so it looks the same as an unknown one.
    EXPECT_EQ(LayerMask::NameToLayer("Reserved"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(31), "Top");
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    // Layer 9 has no name and 40 is out of range, yet both give an empty string.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    const int mask = LayerMask::GetMask({"Default", "Stage", "Unknown"});
    // The unknown name adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(mask, (1 << 0) | (1 << 8));
    EXPECT_TRUE(LayerMask(mask).Contains(8));
    EXPECT_FALSE(LayerMask(mask).Contains(5));
    // A mask of -1 has all 32 bits set, but layer 32 lies past the last bit. Shifting a 32-bit int
    // that far would be undefined, so the range has to be checked first.
    EXPECT_FALSE(LayerMask(-1).Contains(32));
}

// Uses no fixture, so the custom names from the tests above must not be known here.
TEST(LayerMaskWithoutRuntime, KnowsOnlyBuiltInNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Stage"), -1);
}

TEST_F(LayersTest, ObjectLayerStaysInRange) {
    Ref<GameObject> object = GameObject::Create("a");
    EXPECT_EQ(object->layer(), 0);
    object->setLayer(LayerMask::NameToLayer("Stage"));
    EXPECT_EQ(object->layer(), 8);
    LogCapture log;
    object->setLayer(32);
    object->setLayer(-1);
    // Values out of range are refused, not clamped: the layer stays 8 where clamping would give 31
    // or 0.
    EXPECT_EQ(object->layer(), 8);
    EXPECT_EQ(log.count(LogType::Error), 2u);
}

using TagsTest = RuntimeTest;

TEST_F(TagsTest, FindsFirstAndAllActiveObjectsWithATag) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    Ref<GameObject> c = GameObject::Create("c");
    EXPECT_TRUE(a->CompareTag("Untagged"));
    b->setTag("Player");
    c->setTag("Player");
    EXPECT_TRUE(b->CompareTag("Player"));
    EXPECT_FALSE(a->CompareTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);

    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), c);
    Object::DestroyImmediate(c);
    // b still has the tag but is inactive, so with c destroyed neither lookup finds anything.
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());

    a->setTag("");
    EXPECT_EQ(a->tag(), "Untagged");
}

// A transform kind of its own, as a rect transform is.
class WideTransform : public Transform {
public:
    float width = 0.0f;
};

TEST_F(TagsTest, DerivedTransformReplacesTheTransformInPlace) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> first = GameObject::Create("first");
    Ref<GameObject> middle = GameObject::Create("middle");
    Ref<GameObject> last = GameObject::Create("last");
    Ref<GameObject> child = GameObject::Create("child");
    for (auto* object : {&first, &middle, &last}) (*object)->transform().SetParent(&parent->transform());
    child->transform().SetParent(&middle->transform());
    middle->transform().setLocalPosition({1, 2, 3});
    // A handle to the original transform, kept to show that it reads as null once the transform
    // has been replaced.
    Ref<Transform> old(middle->transform());

    Ref<WideTransform> wide = middle->AddComponent<WideTransform>();
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(&middle->transform(), wide.get());
    EXPECT_EQ(middle->GetComponent<Transform>(), wide);
    EXPECT_EQ(middle->GetComponents<Transform>().size(), 1u);
    // The replacement takes over the old place between first and last, along with the parent, the
    // child and the local position.
    EXPECT_EQ(&parent->transform().GetChild(1), wide.get());
    EXPECT_EQ(wide->parent(), &parent->transform());
    EXPECT_EQ(child->transform().parent(), wide.get());
    EXPECT_EQ(wide->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(middle->AddComponent<WideTransform>(), wide);
    // Asking for the base type also returns the existing wide transform, so the object keeps one
    // transform and is not turned back into a plain one.
    EXPECT_EQ(middle->AddComponent<Transform>(), wide);
}

}  // namespace
}  // namespace platform::testing
