// Building services through their constructors.
#include "Engine/Injection/Container.h"

#include "Support/WorldTest.h"

using namespace Engine;

namespace {

struct Oven {
    int lit = 0;
};

struct Baker final : IInitializable {
    explicit Baker(Oven& itsOven)
        : oven(itsOven)
    {
    }
    ~Baker() override { --oven.lit; }
    void Initialize() override { ++oven.lit; }

    Oven& oven;
};

struct Pie {
    Pie(int itsSlices, const Baker& itsBaker, Container& itsContainer)
        : slices(itsSlices)
        , baker(itsBaker)
        , container(itsContainer)
    {
    }

    int slices;
    const Baker& baker;
    Container& container;
};

TEST(ContainerTest, BuildsFromExtrasItsOwnBindingsAndItsParents)
{
    Container parent;
    parent.BindCached<Oven>();
    {
        Container child(&parent);
        child.BindStartUp<Baker>();
        child.Start();
        EXPECT_EQ(parent.Resolve<Oven>().lit, 1);

        const std::unique_ptr<Pie> pie = child.Create<Pie>(8);
        EXPECT_EQ(pie->slices, 8);
        EXPECT_EQ(&pie->baker, &child.Resolve<Baker>());
        EXPECT_EQ(&pie->container, &child);
    }
    EXPECT_EQ(parent.Resolve<Oven>().lit, 0);
    EXPECT_RAISES(parent.Create<Pie>(8), "Baker is not bound");
    EXPECT_RAISES(parent.BindCached<Oven>(), "Oven is bound twice");
}

} // namespace
