// Building services through their constructors.
#include "Engine/Injection/Container.h"

#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Covers how a container builds services from their constructors' parameters, and how a scene
// reports what went wrong in doing so. Small services and components each stand for one situation:
// a dependency, a circle, or a failure in a constructor, a start, an installer or an injection.
// The first tests use containers directly; the parameterised one loads a scene for each fault and
// compares the error that ends the step.
struct Oven {
    int lit = 0;
};

// Oven::lit goes up when a baker is started and down when it is destroyed, so it counts the bakers
// at work. The destructor uses the oven, which must therefore outlive the baker.
struct Baker final : IInitializable {
    explicit Baker(Oven& itsOven)
        : oven(itsOven)
    {
    }
    ~Baker() override { --oven.lit; }
    void Initialize() override { ++oven.lit; }

    Oven& oven;
};

// Mixes the three sources of an argument: a value given to Create, a bound service, and the
// container itself.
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

// Each needs the other.
struct Chicken;
struct Egg {
    explicit Egg(Chicken&) {}
};
struct Chicken {
    explicit Chicken(Egg&) {}
};

struct Souffle {
    Souffle() { throw std::runtime_error("The souffle has fallen"); }
};

// Needs what nobody binds.
struct Cook final : Component {
    void Inject(Oven&) {}
};

struct TwoOvens final : Installer {
    void InstallBindings(Container& container) override
    {
        container.BindCached<Oven>();
        container.BindCached<Oven>();
    }
};

struct Coop final : Installer {
    void InstallBindings(Container& container) override
    {
        // Binding a circle is accepted. The fault appears when Farmer asks for a Chicken.
        container.BindCached<Chicken>();
        container.BindCached<Egg>();
    }
};

struct Farmer final : Component {
    void Inject(Chicken&) {}
};

// Each fails in its own way, with an ordinary error.
struct Proofer final : IInitializable {
    void Initialize() override { throw std::runtime_error("The dough did not rise"); }
};

struct Larder final : Installer {
    void InstallBindings(Container&) override { throw std::runtime_error("The larder is locked"); }
};

// Souffle is cached, so it is built when somebody asks for it, while Proofer is built and started
// with the scene. Without a Waiter the scene therefore fails on Proofer.
struct Kitchen final : Installer {
    void InstallBindings(Container& container) override
    {
        container.BindCached<Souffle>();
        container.BindStartUp<Proofer>();
    }
};

struct Waiter final : Component {
    void Inject(Souffle&) {}
};

struct Taster final : Component {
    // The message names neither component nor object, so the scene's report has to add them.
    void Inject(Oven&) { throw std::out_of_range("map::at"); }
};

struct Pantry final : Installer {
    void InstallBindings(Container& container) override { container.BindCached<Oven>(); }
};

TEST(ContainerTest, BuildsFromExtrasItsOwnBindingsAndItsParents)
{
    Container parent;
    parent.BindCached<Oven>();
    {
        Container child(&parent);
        child.BindStartUp<Baker>();
        child.Start();
        // Baker is bound in the child and its Oven in the parent, so the child must have looked
        // upwards.
        EXPECT_EQ(parent.Resolve<Oven>().lit, 1);

        const std::unique_ptr<Pie> pie = child.Create<Pie>(8);
        EXPECT_EQ(pie->slices, 8);
        EXPECT_EQ(&pie->baker, &child.Resolve<Baker>());
        EXPECT_EQ(&pie->container, &child);
    }
    // Leaving the block destroyed the child and its Baker with it, but not the parent's Oven.
    EXPECT_EQ(parent.Resolve<Oven>().lit, 0);
    // Look-up goes from child to parent and not back: Baker was bound in the child.
    EXPECT_RAISES(parent.Create<Pie>(8), "Baker is not bound");
    EXPECT_RAISES(parent.BindCached<Oven>(), "Oven is bound twice");
}

TEST(ContainerTest, AWiringFaultIsFatalButAServiceThatFailedToBuildIsNot)
{
    Container container;
    container.BindCached<Souffle>();
    container.BindCached<Chicken>();
    container.BindCached<Egg>();
    EXPECT_RAISES(container.Resolve<Souffle>(), "The souffle has fallen");
    // Asking again gives a logic_error instead of the constructor's own runtime_error, so a caller
    // can tell the repeat from the first failure.
    EXPECT_THROW(container.Resolve<Souffle>(), std::logic_error);
    EXPECT_THROW(container.Resolve<Oven>(), WiringError);
    EXPECT_THROW(container.BindCached<Egg>(), WiringError);
    EXPECT_THROW(container.Resolve<Chicken>(), WiringError);
}

struct Wiring {
    std::string name;
    std::string scene;
    std::string message;
};

// GoogleTest finds this by its argument's namespace and uses it to describe a failing case by its
// scene.
void PrintTo(const Wiring& wiring, std::ostream* out)
{
    *out << wiring.scene;
}

class SceneWiringTest : public WorldTest, public testing::WithParamInterface<Wiring> {
protected:
    SceneWiringTest()
    {
        // The types must be known before the scene's text, which names them, is loaded. GetParam
        // may already be used in a constructor.
        types.AddComponents<Cook, TwoOvens, Coop, Farmer, Larder, Kitchen, Waiter, Taster, Pantry>();
        content.Define("first", GetParam().scene);
    }
};

// A scene that cannot be built is a fault of the game, whatever the error: it must never be left half-built.
TEST_P(SceneWiringTest, AFaultEndsTheGameNamingTheSceneAndWhatFailed)
{
    // Loading only begins here. The error comes out of the next step, and the task stays
    // unfinished, so nothing that waits for it goes on as if the scene were there.
    const Task<> loaded = world.LoadScene("First");
    EXPECT_RAISES(Step(), GetParam().message);
    EXPECT_FALSE(loaded.IsDone());
}

// The names become parts of test names, so they must be unique and made of letters, digits or
// underscores. In the expected paths an object without a name appears as # and its index:
// First/#0/#0 is the first child of the first child.
INSTANTIATE_TEST_SUITE_P(
    , SceneWiringTest,
    testing::Values(Wiring{"NotBound", "components: [Cook]", "Oven is not bound"},
                    Wiring{"BoundTwice", "components: [TwoOvens]", "Oven is bound twice"},
                    Wiring{"OnItself", "components: [Coop, Farmer]", "Chicken depends on itself"},
                    Wiring{"AnInstaller", "components: [Larder]",
                           "The scene First could not be built: Larder: The larder is locked"},
                    Wiring{"AServicesConstructor",
                           "{components: [Kitchen], children: [{name: Table, components: [Waiter]}]}",
                           "The scene First could not be built: Table: Souffle: The souffle has fallen"},
                    Wiring{"AServicesStart", "components: [Kitchen]",
                           "The scene First could not be built: Proofer: The dough did not rise"},
                    Wiring{"AnInjection", "{components: [Pantry], children: [{children: [{components: [Taster]}]}]}",
                           "The scene First could not be built: First/#0/#0 (Taster): map::at"}),
    [](const auto& wiring) { return wiring.param.name; });

} // namespace
