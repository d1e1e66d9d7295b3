// Queries by type keep a list per type asked for: it must follow components created and
// destroyed after the first query, cross-casts to interfaces, and creation order. Components
// that wait on an inactive object must still start once, when they are finally enabled.
#include <vector>

#include "support/TestWorld.h"

using namespace eng;
using testing_support::TestWorld;

namespace {

struct Hittable {
    virtual ~Hittable() = default;
    virtual int points() const = 0;
};

struct Crate : Component, Hittable {
    int value = 1;
    int points() const override { return value; }
};
struct BigCrate : Crate {};
struct Plain : Component {};

struct Starter : Component {
    int starts = 0;
    void start() override { ++starts; }
};

using TypeQueries = TestWorld;

TEST_F(TypeQueries, ListsFollowCreationAndDestructionAfterTheFirstQuery) {
    EXPECT_EQ(world().findObjectOfType<Crate>(), nullptr);  // the list exists from here on
    auto* first = make("first")->addComponent<Crate>();
    auto* big = make("big")->addComponent<BigCrate>();
    make("plain")->addComponent<Plain>();
    EXPECT_EQ(world().findObjectOfType<Crate>(), first);
    EXPECT_EQ(world().findObjectsOfType<Crate>(), (std::vector<Crate*>{first, big}));
    EXPECT_EQ(world().findObjectsOfType<BigCrate>(), (std::vector<BigCrate*>{big}));

    world().destroy(&first->gameObject());
    frames(1);
    EXPECT_EQ(world().findObjectOfType<Crate>(), big);
    world().destroy(big);  // the component alone
    frames(1);
    EXPECT_EQ(world().findObjectOfType<Crate>(), nullptr);
    EXPECT_TRUE(world().findObjectsOfType<BigCrate>().empty());
    auto* again = make("again")->addComponent<Crate>();
    EXPECT_EQ(world().findObjectOfType<Crate>(), again);
}

TEST_F(TypeQueries, InterfacesAreFoundThroughTheirComponents) {
    auto* crate = make("crate")->addComponent<Crate>();
    crate->value = 7;
    make("plain")->addComponent<Plain>();
    auto* big = make("big")->addComponent<BigCrate>();
    big->value = 9;
    std::vector<Hittable*> found;
    world().findObjectsOfType(found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->points(), 7);
    EXPECT_EQ(found[1]->points(), 9);
}

TEST_F(TypeQueries, InactiveAndDisabledAreSkippedUnlessAskedFor) {
    auto* a = make("a")->addComponent<Crate>();
    auto* b = make("b")->addComponent<Crate>();
    a->gameObject().setActive(false);
    EXPECT_EQ(world().findObjectOfType<Crate>(), b);
    b->setEnabled(false);
    EXPECT_EQ(world().findObjectOfType<Crate>(), nullptr);
    EXPECT_EQ(world().findObjectsOfType<Crate>(true), (std::vector<Crate*>{a, b}));
}

TEST_F(TypeQueries, ComponentsWaitingLongOnAnInactiveObjectStartOnceWhenEnabled) {
    auto* go = make("waiting");
    go->setActive(false);
    auto* onInactive = go->addComponent<Starter>();
    auto* disabled = make("disabled")->addComponent<Starter>();
    disabled->setEnabled(false);
    frames(30);
    EXPECT_EQ(onInactive->starts, 0);
    EXPECT_EQ(disabled->starts, 0);
    go->setActive(true);
    disabled->setEnabled(true);
    frames(1);
    EXPECT_EQ(onInactive->starts, 1);
    EXPECT_EQ(disabled->starts, 1);
    go->setActive(false);
    go->setActive(true);
    frames(5);
    EXPECT_EQ(onInactive->starts, 1);
}

// The casts a World works out are kept for the next Worlds, by queried type: a World that asks
// its queries in another order, and after its components exist, still finds what it should.
TEST(TypeQueriesAcrossWorlds, EachWorldFindsItsOwnWhateverOrderItAsksIn) {
    World first;
    Crate* crate = first.createObject("crate")->addComponent<Crate>();
    first.createObject("plain")->addComponent<Plain>();
    std::vector<Hittable*> hittable;
    first.findObjectsOfType(hittable);
    EXPECT_EQ(hittable, std::vector<Hittable*>{crate});
    EXPECT_NE(first.findObjectOfType<Plain>(), nullptr);

    World second;
    Plain* plain = second.createObject("plain")->addComponent<Plain>();
    EXPECT_EQ(second.findObjectOfType<Plain>(), plain);
    EXPECT_EQ(second.findObjectOfType<Crate>(), nullptr);
    BigCrate* big = second.createObject("big")->addComponent<BigCrate>();
    second.findObjectsOfType(hittable);
    EXPECT_EQ(hittable, std::vector<Hittable*>{big});  // through the cross-cast's own offset
    EXPECT_EQ(second.findObjectOfType<Crate>(), big);
    EXPECT_EQ(second.findObjectsOfType<Plain>(), std::vector<Plain*>{plain});
}

}  // namespace
