// Who gets the pointer, and what the widgets do with it.
#include "Engine/Core/Log.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/UserInterface.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

namespace Engine {
namespace {

// Drives buttons, a slider and a dropdown with simulated pointer gestures and checks who receives
// them and what follows. MakeCanvas builds a canvas around YAML children and subscribes to the
// buttons it finds, so that clicks gathers the names of those that fired, in order, until
// TakeClicks empties it. Two local components throw from their hooks to show what the engine does
// with a failing widget. DropdownTest adds a dropdown of ten entries and records the values it
// reports.
constexpr Vec2 MIDDLE{640, 360};

// Fails as it starts, when it has already begun taking the pointer.
class BrittleButton final : public Button {
    void Start() override { throw std::runtime_error("the paint is wet"); }
};

// Starts a beat for the scene at each click, and splits at the second.
class Drum final : public PointerTarget {
public:
    // Static, so that the test can read it without the component, and clear it to see whether a
    // loop is still running.
    static inline std::string beats;

private:
    void OnClick() override
    {
        // The endless task starts before the throw, so the second click leaves two loops for the
        // engine to end, not one.
        Beat().Forget();
        if (++_clicks == 2) {
            throw std::runtime_error("the skin has split");
        }
    }

    static Task<> Beat()
    {
        while (true) {
            co_await NextFrame();
            beats += ".";
        }
    }

    int _clicks = 0;
};

class WidgetsTest : public WorldTest {
protected:
    WidgetsTest() { types.AddComponents<BrittleButton, Drum>(); }

    // A higher sortOrder puts the canvas in front of the others. Buttons are subscribed once,
    // here, so one created later would not show up in clicks.
    SceneObject& MakeCanvas(const std::string& children, int sortOrder = 0)
    {
        SceneObject& canvas = Make("{components: [Canvas: {sortOrder: " + std::to_string(sortOrder) +
                                   "}, GraphicRaycaster], children: [" + children + "]}");
        for (Button* button : canvas.GetComponentsInChildren<Button>(true)) {
            subscriptions.Add(button->Clicked().Subscribe([this, button] { clicks += button->Object().Name(); }));
        }
        return canvas;
    }

    // Empties the record as it reads it, so each check sees only the clicks since the last one.
    std::string TakeClicks() { return std::exchange(clicks, ""); }

    Gestures ui{platform, runtime};
    CompositeDisposable subscriptions;
    std::string clicks;
};

TEST_F(WidgetsTest, OnlyTheTopmostTargetIsClickedAndASwitchedOffOneStillBlocks)
{
    SceneObject& upper = MakeCanvas("{template: templates/ui/button, name: U}", 5);
    MakeCanvas("{template: templates/ui/button, name: A}, {children: [{template: templates/ui/button, name: B}]},"
               "{components: [RectTransform: {stretch: true}, Image]}");
    // All three buttons lie under the middle of the window; U wins because its canvas has sort
    // order 5 against 0.
    ui.Click(MIDDLE);
    EXPECT_EQ(TakeClicks(), "U");

    upper.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    ui.Click(MIDDLE);
    // U can no longer be clicked, yet it still covers the middle: the click does not fall through
    // to B, and the pointer still counts as over the interface.
    EXPECT_EQ(TakeClicks(), "");
    EXPECT_TRUE(UserInterface::Current().IsPointerOverInterface());

    upper.SetActive(false);
    ui.Click(MIDDLE);
    // B is drawn after A and so wins over it. The stretched Image is drawn after both but has no
    // pointer target, so it does not block.
    EXPECT_EQ(TakeClicks(), "B");

    // A click needs press and release on the same target: the first drag leaves B before the
    // release, the second arrives only after the press. At {10, 10} there is just the plain Image,
    // which does not count as interface.
    ui.Drag(MIDDLE, {10, 10});
    EXPECT_FALSE(UserInterface::Current().IsPointerOverInterface());
    ui.Drag({10, 10}, MIDDLE);
    EXPECT_EQ(TakeClicks(), "");
}

// What failed stands still: it is no longer a widget that takes the pointer.
TEST_F(WidgetsTest, AButtonWhoseHookFailedTakesNoPointer)
{
    const Log::Capture log;
    MakeCanvas("{name: Wet, components: [RectTransform: {size: [200, 60]}, Image, BrittleButton]}");
    Step();
    ui.Click(MIDDLE);
    EXPECT_EQ(TakeClicks(), "");
    // Comparing the whole log also shows that the failure is reported once and that the click adds
    // no second line.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Wet: the paint is wet"});
}

// What a target does with the pointer is its component's own code: a failure there is named, and ends what it began.
TEST_F(WidgetsTest, ATargetThatFailsAtAClickIsNamedAndEndsWhatItBegan)
{
    const Log::Capture log;
    MakeCanvas("{name: Drum, components: [RectTransform: {size: [200, 60]}, Drum]}");
    ui.Click(MIDDLE);
    Step(3);
    EXPECT_FALSE(Drum::beats.empty());
    ui.Click(MIDDLE);
    // Cleared after the failing click, so that whatever is added from here on comes from a loop
    // that survived, or from a new one. A third click that reached OnClick would not throw, as
    // _clicks would be 3, but it would start another beat.
    Drum::beats.clear();
    ui.Click(MIDDLE);
    Step(3);
    EXPECT_EQ(Drum::beats, "");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Drum: the skin has split"});
}

TEST_F(WidgetsTest, AButtonMayVanishInMidPressOrInItsOwnHandler)
{
    MakeCanvas("{template: templates/ui/button, name: A}, {template: templates/ui/button, name: B}");
    ui.Press(MIDDLE);
    // B lies on top and has taken the press. Once it is gone, the release must not pass to A
    // beneath, which was never pressed.
    ui.Find("B").Destroy();
    Step();
    ui.Release();
    EXPECT_EQ(TakeClicks(), "");

    // This handler runs after the one from MakeCanvas has noted the name, so the first click
    // leaves "A" and the second finds nothing to hit.
    subscriptions.Add(ui.Get<Button>("A").Clicked().Subscribe([this] { ui.Find("A").Destroy(); }));
    ui.Click(MIDDLE);
    ui.Click(MIDDLE);
    EXPECT_EQ(TakeClicks(), "A");
}

TEST_F(WidgetsTest, AMouseHoversButALiftedFingerDoesNot)
{
    MakeCanvas("templates/ui/button");
    // Waits 0.2 s for the scale animation to come to rest before reading it.
    const auto settledScale = [this] {
        Pass(0.2f);
        return ui.Find("Face").LocalScale().x;
    };
    ui.MoveTo(MIDDLE);
    EXPECT_GT(settledScale(), 1);

    ui.isTouch = true;
    ui.Press(MIDDLE);
    EXPECT_LT(settledScale(), 1);
    ui.Release();
    // The finger was lifted over the button, where a mouse would still be hovering and keep the
    // face enlarged.
    EXPECT_EQ(settledScale(), 1);
    EXPECT_EQ(TakeClicks(), "Button");
}

TEST_F(WidgetsTest, ASliderFollowsADragBeyondItsEnds)
{
    MakeCanvas("{template: templates/ui/slider, with: {size: [200, 50]}}");
    const Slider& slider = ui.Get<Slider>("Slider");
    ui.Press(MIDDLE + Vec2(50, 0));
    // The slider is 200 wide around the middle, so 50 to the right of it is (100 + 50) / 200 =
    // 0.75.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_VECTOR_NEAR(ui.AreaOf("Knob").Center(), MIDDLE + Vec2(50, 0));
    ui.MoveTo({0, 0});
    ui.Release();
    // The drag ended at the release with the value held at 0; if it still followed the pointer,
    // the value would now be 0.5.
    ui.MoveTo(MIDDLE);
    EXPECT_EQ(slider.Value(), 0);
}

class DropdownTest : public WidgetsTest {
protected:
    // The dropdown member is initialised before this body runs, and so already has its canvas
    // here.
    DropdownTest()
    {
        dropdown.AddOptions({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        subscriptions.Add(dropdown.ValueChanged().Subscribe([this](int value) { reported.push_back(value); }));
    }

    // How far the list has been scrolled, in canvas units; it grows toward the last entry.
    float Scrolled() const { return ui.Get<RectTransform>("Items").AnchoredPosition().y; }
    Vec2 Item(int index) const { return ui.AreaOf(ui.Find("Items").Child(index)).Center(); }

    // Low on the screen, so that its list has to open above it.
    Dropdown& dropdown =
        *MakeCanvas("{template: templates/ui/dropdown, position: [0, -200, 0]}").GetComponentInChildren<Dropdown>();
    std::vector<int> reported;
};

TEST_F(DropdownTest, ReportsOnlyChangesAndCountsARefillFromItsFirstEntry)
{
    ui.Choose("Dropdown", 4);
    EXPECT_EQ(ui.Get<Text>("Value").GetText(), "4");
    ui.Choose("Dropdown", 4);
    EXPECT_FALSE(dropdown.IsOpen());

    ui.Click("Dropdown");
    ui.Click(Vec2(20, 700));
    EXPECT_FALSE(dropdown.IsOpen());

    dropdown.ClearOptions();
    dropdown.AddOptions({"a", "b"});
    // The refill has already put the value back to 0 without a report, so this sets nothing new.
    // -1 selects no entry, which empties the field and is reported as a change.
    dropdown.SetValue(0);
    dropdown.SetValue(-1);
    EXPECT_EQ(ui.Get<Text>("Value").GetText(), "");
    EXPECT_EQ(reported, (std::vector{4, -1}));
}

TEST_F(DropdownTest, AListOpensWhollyBelowItsFieldOrWhollyAboveWhereBelowWouldLeaveTheScreen)
{
    constexpr float LIST_HEIGHT = 280; // The template's greatest, which ten entries reach.
    struct Case {
        Vec2Int screen;
        float scale; // Screen pixels to a canvas unit.
        float y;
        bool isBelow;
    };
    // The same y of -150 opens upward at 1280x720 but downward at 1024x768: at scale 0.8 that
    // screen is 960 units high, which leaves the 280-unit list room below the field.
    const Case cases[] = {
        {{1920, 1080}, 1.5f, 100, true}, {{1920, 1080}, 1.5f, -200, false}, {{1280, 720}, 1, -150, false},
        {{1024, 768}, 0.8f, -150, true}, {{1024, 768}, 0.8f, -330, false},
    };
    for (const auto& [screen, scale, y, isBelow] : cases) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << y);
        platform.GetScreen().Resize(screen.x, screen.y);
        dropdown.GetRectTransform().SetAnchoredPosition({0, y});
        Step();
        ui.Click("Dropdown");
        const Rect field = ui.AreaOf("Dropdown");
        const Rect list = ui.AreaOf("Sheet");
        EXPECT_NEAR(list.Size().y, LIST_HEIGHT * scale, 0.01);
        EXPECT_NEAR(isBelow ? list.max.y : list.min.y, isBelow ? field.min.y : field.max.y, 0.01);
        EXPECT_GE(list.min.y, 0);
        EXPECT_LE(list.max.y, static_cast<float>(screen.y));
        ui.Click(Vec2(5, 5));
        EXPECT_FALSE(dropdown.IsOpen());
    }
}

TEST_F(DropdownTest, ALongListScrollsByDragAndWheelAndClipsItsEntries)
{
    dropdown.SetValue(9);
    ui.Click("Dropdown");
    // Opening has to scroll to the chosen entry, so the last one is in view at once and Scrolled()
    // is at its greatest.
    EXPECT_GE(ui.AreaOf("Sheet").min.y, -0.01f);
    EXPECT_TRUE(ui.AreaOf("Sheet").Contains(Item(9)));
    const float end = Scrolled();

    ui.Drag(Item(7), Item(7) - Vec2(0, 30));
    // The content follows the pointer down by 30, at scale 1 the same in pixels and units. The
    // drag ends over an entry without choosing it, so the list stays open.
    EXPECT_NEAR(Scrolled(), end - 30, 0.01);
    EXPECT_TRUE(dropdown.IsOpen());

    platform.GetPointer().ScrollBy(-50);
    Step();
    // The wheel would go further than the 30 it has to make up, but stops at the end.
    EXPECT_NEAR(Scrolled(), end, 0.01);

    const Bitmap picture = runtime.Screenshot();
    const Vec2Int hidden(Item(1));
    // Entry 1 is now scrolled out of the sheet. Picture rows count from the top and screen y from
    // the bottom, hence the subtraction; the pixels left of its centre must match the empty
    // corner.
    for (int x = hidden.x - 120; x < hidden.x; ++x) {
        ASSERT_EQ(picture.At(x, picture.height - hidden.y), picture.At(0, 0));
    }
    ui.Click(Item(1));
    // A clipped entry must not take a click either, or the value would become 1.
    EXPECT_EQ(dropdown.Value(), 9);
}

} // namespace
} // namespace Engine
