#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/scene/KeptText.hpp"
#include "engine/scene/ObjectMemory.hpp"
#include "engine/scene/World.hpp"
#include "support/AllocationCounter.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

using engine::KeptText;
using engine::SceneObject;
using engine::detail::NameTable;
using engine::detail::objectMemoryFigures;

class Ballast final : public engine::Component {
public:
    std::int64_t weight[11] = {};  // a size of its own among the components of the tests
    engine::Ref<SceneObject> anchor;
    KeptText mark;
    static void describe(engine::Type<Ballast>& type) {
        type.field<&Ballast::anchor>("anchor").field<&Ballast::mark>("mark");
    }
};

ENGINE_REGISTER(Ballast);

class ObjectMemory : public testing_support::WorldFixture {
protected:
    // A template with names too long to sit inside a text, three parts and a component on each.
    void SetUp() override {
        original = &world().createTemplate("a template with a long name");
        original->addComponent<Ballast>().mark = "a mark too long to sit inside a text";
        for (const char* name : {"the first part of it", "the second part of it", "the third part of it"})
            world().createTemplate(name, &original->transform()).addComponent<Ballast>().anchor = original;
    }

    /// Copies the template eight times, checks the copies, and destroys them by the end of a frame.
    void copyAndDestroy() {
        std::array<SceneObject*, 8> made{};
        for (SceneObject*& copy : made) copy = &world().instantiate(*original);
        for (SceneObject* copy : made) {
            ASSERT_EQ(copy->name(), "a template with a long name(Clone)");
            ASSERT_EQ(copy->transform().childCount(), 3u);
            const SceneObject& part = copy->transform().child(1).sceneObject();
            ASSERT_EQ(part.name(), "the second part of it");
            ASSERT_EQ(part.getComponent<Ballast>()->anchor.get(), copy) << "pointed into the copy";
            ASSERT_EQ(copy->getComponent<Ballast>()->mark, "a mark too long to sit inside a text");
        }
        EXPECT_NE(world().find("a template with a long name(Clone)"), nullptr);
        for (SceneObject* copy : made) world().destroy(*copy);
        step();
        EXPECT_EQ(world().find("a template with a long name(Clone)"), nullptr);
    }

    SceneObject* original = nullptr;
};

// As pools and spawners do: the copies made once the first ones are gone take their memory, their
// names and their lists again.
TEST_F(ObjectMemory, CopiesMadeAgainTakeNothingFromTheHeapOnceWarm) {
    copyAndDestroy();
    copyAndDestroy();
    const engine::detail::ObjectMemoryFigures before = objectMemoryFigures(sizeof(Ballast));
    std::size_t allocations = 0;
    {
        const testing_support::AllocationCounter counter;
        copyAndDestroy();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    const engine::detail::ObjectMemoryFigures after = objectMemoryFigures(sizeof(Ballast));
    EXPECT_EQ(after.lent, before.lent) << "every block lent was given back";
    EXPECT_GE(after.spare, 32u) << "the 32 components of a round wait for the next";
}

// A level makes ready what the kinds it copies in play take by name: the first copy of a kind
// prepared so takes nothing from the heap, where one of a kind not prepared does.
TEST_F(ObjectMemory, TheFirstCopyOfAPreparedTemplateTakesNothingByName) {
    copyAndDestroy();
    const auto kind = [this](const std::string& name) -> SceneObject& {
        SceneObject& made = world().createTemplate(name + " with a long name");
        made.addComponent<Ballast>().mark = "a mark too long to sit inside a text";
        for (const char* part : {" first part", " second part", " third part"})
            world().createTemplate(name + part + " of it", &made.transform()).addComponent<Ballast>();
        return made;
    };
    SceneObject& prepared = kind("a prepared kind");
    SceneObject& unprepared = kind("a kind not prepared");
    world().prepareCopiesOf(prepared);
    EXPECT_EQ(world().find("a prepared kind with a long name(Clone)"), nullptr) << "nothing to be seen";
    EXPECT_EQ(world().find("a prepared kind second part of it"), nullptr);
    const auto allocationsOfACopy = [this](const SceneObject& original) {
        const testing_support::AllocationCounter counter;
        world().instantiate(original);
        return counter.count();
    };
    EXPECT_EQ(allocationsOfACopy(prepared), 0u);
    EXPECT_GT(allocationsOfACopy(unprepared), 0u);
    EXPECT_NE(world().find("a prepared kind second part of it"), nullptr);
}

// A name is the object's own however many bear the same text; the texts no one bears go in time.
TEST_F(ObjectMemory, NamesAreSharedButEachObjectKeepsItsOwn) {
    SceneObject& copy = world().instantiate(*original);
    SceneObject& part = copy.transform().child(0).sceneObject();
    part.setName("renamed part with a long name");
    EXPECT_EQ(original->transform().child(0).sceneObject().name(), "the first part of it");
    EXPECT_EQ(world().find("renamed part with a long name"), &part);
    EXPECT_EQ(world().find("the first part of it"), nullptr) << "templates are not looked up";
    part.setName("");
    EXPECT_EQ(part.name(), "");

    const std::size_t kept = NameTable::size();
    for (int i = 0; i < 10000; ++i) {
        SceneObject& object =
            world().createObject("a name made for one object only, number " + std::to_string(i));
        world().destroy(object);
    }
    step();
    EXPECT_LE(NameTable::unborne(), 4096u + 1);
    EXPECT_LT(NameTable::size(), kept + 4096 + 2) << "names of objects gone do not pile up";
    EXPECT_EQ(copy.name(), "a template with a long name(Clone)");
}

// A text kept once: copies share it, and setting one to a text held already takes nothing new.
TEST_F(ObjectMemory, KeptTextsAreSharedAndCompareByTheirText) {
    KeptText first("an id longer than a short text");
    KeptText copy = first;
    KeptText other;
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(other, "");
    std::size_t allocations = 0;
    {
        const testing_support::AllocationCounter counter;
        other = "an id longer than a short text";
        copy = other;
        other.assign(first.view());
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(other, first);
    EXPECT_EQ(&other.str(), &first.str()) << "one text for all";
    copy = "another id, of another length";
    EXPECT_EQ(first, "an id longer than a short text") << "a holder's change is its own";
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy + "!", "another id, of another length!");
    copy.clear();
    EXPECT_TRUE(copy.empty());
    KeptText moved = std::move(first);
    EXPECT_EQ(moved.view(), "an id longer than a short text");
}

// A size that play needs more of than ever before takes the heap a few times, not once every
// 8 KiB: each chunk is twice the one before. The blocks lent are apart and whole, and once given
// back they serve as many again without the heap.
TEST_F(ObjectMemory, ASizeInDemandTakesTheHeapInFewerAndLargerChunks) {
    constexpr std::size_t size = 1008;   // the largest size of the chunks, used by nothing else here
    constexpr std::size_t count = 2000;  // 2 MB: 250 chunks of 8 KiB
    std::vector<unsigned char*> blocks(count);
    std::size_t allocations = 0;
    {
        const testing_support::AllocationCounter counter;
        for (unsigned char*& block : blocks)
            block = static_cast<unsigned char*>(engine::detail::takeObjectMemory(size));
        allocations = counter.count();
    }
    EXPECT_LE(allocations, 24u);
    for (std::size_t i = 0; i < count; ++i) std::memset(blocks[i], static_cast<int>(i & 0xff), size);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % 16, 0u);
        ASSERT_EQ(blocks[i][0], i & 0xff) << "block " << i << " overlaps another";
        ASSERT_EQ(blocks[i][size - 1], i & 0xff) << "block " << i << " overlaps another";
    }
    for (unsigned char* block : blocks) engine::detail::giveObjectMemory(block, size);
    const testing_support::AllocationCounter counter;
    for (unsigned char*& block : blocks)
        block = static_cast<unsigned char*>(engine::detail::takeObjectMemory(size));
    EXPECT_EQ(counter.count(), 0u);
    for (unsigned char* block : blocks) engine::detail::giveObjectMemory(block, size);
}

// Blocks over 1 KiB are kept by powers of two up to 1 MiB: the next list of their size takes the
// one given back (such as a particle system's buffer); a larger one goes back to the heap.
TEST_F(ObjectMemory, LargeBlocksAreKeptForTheNextOfTheirSize) {
    struct Case {
        std::size_t given, taken;
        bool kept;
    };
    const Case cases[] = {
        {1025, 2048, true},
        {2048, 1500, true},
        {2049, 4096, true},
        {1 << 20, (1 << 19) + 1, true},
        {(1 << 20) + 1, (1 << 20) + 1, false},
    };
    for (const Case& c : cases) {
        void* given = engine::detail::takeObjectMemory(c.given);
        std::memset(given, 0x5a, c.given);
        engine::detail::giveObjectMemory(given, c.given);
        std::size_t allocations = 0;
        void* taken = nullptr;
        {
            const testing_support::AllocationCounter counter;
            taken = engine::detail::takeObjectMemory(c.taken);
            allocations = counter.count();
        }
        std::memset(taken, 0xa5, c.taken);
        if (!sanitized) {  // the address sanitizer sees every large block as the heap's
            EXPECT_EQ(allocations, c.kept ? 0u : 1u) << c.given << " then " << c.taken;
            if (c.kept) {
                EXPECT_EQ(taken, given) << c.given << " then " << c.taken;
            }
        }
        engine::detail::giveObjectMemory(taken, c.taken);
    }
}

}  // namespace
}  // namespace scene_tests
