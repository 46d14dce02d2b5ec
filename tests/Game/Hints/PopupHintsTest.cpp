// When hints show, where their panel opens and what it holds.
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Hints/CardPopupHintUI.h"
#include "Game/Hints/PopupHintsContainerUI.h"
#include "Game/Hints/PopupHintsService.h"
#include "Game/Input/InputService.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Puts cards and a stage camera into a small world, moves the virtual pointer and watches the hint
// panel. The service connects the pieces: it learns from the raycaster what is pointed at, waits,
// and has the display fill and place the panel. Some tests go through that whole path, while
// others call the display directly to check the panel's contents and position without the wait.
// Disabling the service hides the panel and stops further hints.
class PopupHintsTest : public WorldTest {
protected:
    BaseCard& Lay(const std::string& name, Vec3 position, bool isOpen = true)
    {
        const auto& config = content.Load<BaseCardConfig>("cards/" + name);
        // The card is made from the template its own config names, so each kind comes with its own
        // components. It belongs to no holder.
        return config.CardTemplate.Instantiate({.position = position}).Setup(&config, isOpen, CardHolder::None);
    }

    void PointAt(const BaseCard& card)
    {
        // Projects the card's place in the world onto the screen, so it needs the main camera to
        // exist and the card to be in view.
        platform.GetPointer().MoveTo(Camera::Main().WorldToScreenPoint(card.Object().Position()));
    }

    // Empty while that part of the panel is hidden.
    std::string Shown(std::string_view part) const
    {
        // The part must exist in the panel, since the result of Find is used without a check.
        const SceneObject& object = *panel.Find(part);
        return object.IsActive() ? object.GetComponent<Text>()->GetText() : "";
    }

    SceneObject& audio = Make("templates/audio_manager");
    InteractableRaycaster& raycaster = *Make("templates/stage/camera").GetComponent<InteractableRaycaster>();
    // The hints are user interface and need a Canvas above them. Child(0) steps from that wrapper
    // to the hints themselves.
    SceneObject& hints = Make("{components: [Canvas], children: [templates/stage/hints]}").Child(0);
    PopupHintsContainerUI& display = *hints.GetComponent<PopupHintsContainerUI>();
    SceneObject& panel = *hints.Find("CardHint");
    DefaultInputService input{platform.GetPointer()};
    CardsFieldHolder field;
    CardDragAndDropService selection{field};
    // Comes last because it is built from the raycaster, input, display and selection above, which
    // have to outlive it.
    PopupHintsService service{raycaster, input, display, selection};
};

TEST_F(PopupHintsTest, AHintNeedsASecondOfRealTimeOnOneOpenCard)
{
    const BaseCard& rowan = Lay("rowan", {-3, 0, 0});
    const BaseCard& mint = Lay("mint", {0, 0, 0});
    const BaseCard& faceDown = Lay("thorn", {3, 0, 0}, false);
    // With scaled time at a standstill, the hint can only appear if the wait is measured in real
    // time.
    Time::SetScale(0);
    service.Enable();

    for (const BaseCard* card : {&rowan, &mint}) {
        PointAt(*card);
        Step();
        // On the second card this also shows that moving on hides the first card's panel within
        // one frame and starts the wait anew.
        EXPECT_FALSE(panel.IsActive());
        Pass(0.95f);
        EXPECT_FALSE(panel.IsActive());
        Pass(0.05f);
        EXPECT_EQ(Shown("Title"), card->Config()->CardName.Value());
    }

    // The pointer stays on the mint card, so only disabling can have hidden the panel and kept it
    // hidden.
    service.Disable();
    Pass(2);
    EXPECT_FALSE(panel.IsActive());

    service.Enable();
    PointAt(faceDown);
    Pass(2);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(PopupHintsTest, ThePanelGoesWithItsCard)
{
    const BaseCard& card = Lay("rowan", Vec3(0));
    PointAt(card);
    service.Enable();
    Pass(1.1f);
    ASSERT_TRUE(panel.IsActive());

    // The pointer doesn't move, so the panel has to notice by itself that its card is gone.
    card.Object().Destroy();
    Step();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(PopupHintsTest, OnAPhoneOnlyAHeldCardShowsHintsAndMovingItRestartsTheSecond)
{
    content.Define("field",
                   "{components: [CardsField: {hero: ., functional: .}, HeroHolder: {dealPoint: .}, FunctionalCards]}");
    // The selection service works on this holder, so the field is built before a card is selected.
    field.BuildFied(LoadTemplate<CardsField>("field"));
    BaseCard& card = Lay("rowan", Vec3(0));
    PointAt(card);
    service.EnableForMobile();
    Pass(2);
    // Pointing is not enough in this mode, even for twice the usual wait.
    EXPECT_FALSE(panel.IsActive());

    selection.SelectCard(&card);
    Pass(1.1f);
    EXPECT_TRUE(panel.IsActive());

    service.CancelHint();
    // The card is still selected, so the wait simply starts over: nothing at 0.9 seconds, and the
    // panel is back at 1.1.
    Pass(0.9f);
    EXPECT_FALSE(panel.IsActive());
    Pass(0.2f);
    EXPECT_TRUE(panel.IsActive());
}

// The top quarter of the screen is kept clear for the progress markers and a lesson's caption.
TEST_F(PopupHintsTest, ThePanelOpensBesideTheCardTowardsTheMiddleOfTheScreenAndBelowItsTop)
{
    // Screen y grows upwards, so the clear strip begins at three quarters of the height: at 810 on
    // a screen 1080 high.
    const float stripBottom = 0.75f * Camera::Main().ScreenSize().y;
    // The pivot is the point of the panel that is held to the card. A card on the left gets x 0,
    // so the panel extends to the right, and one on the right gets x 1. A card high up gets y 1,
    // so the panel hangs down from it, and a low one gets y 0.
    const std::pair<Vec3, Vec2> cases[] = {{{-4, 0, 0}, {0, 0.5f}}, {{4, 0, 5}, {1, 1}}, {{-4, 0, -5}, {0, 0}}};
    for (const auto& [position, pivot] : cases) {
        display.ShowCardHint({"cards.rowan.name"}, {}, {}, position, {1, 0});
        Step();
        const Rect area = panel.GetComponent<RectTransform>()->ScreenRect();
        // 1 - 2 * pivot.x turns pivot 0 into +1 and pivot 1 into -1, which is the side of the card
        // that faces the middle.
        const Vec2 edge = Camera::Main().WorldToScreenPoint(position + RIGHT * (1 - 2 * pivot.x));
        // The panel's top lies (1 - pivot.y) of its height above the pivot. With a height of 200
        // and a pivot of 0.5, the pivot may be at most 100 below the strip.
        const Vec2 expected(edge.x, std::min(edge.y, stripBottom - (1 - pivot.y) * area.Size().y));
        EXPECT_VECTOR_NEAR(area.min + area.Size() * pivot, expected);
    }
    EXPECT_GT(Camera::Main().WorldToScreenPoint({4, 0, 5}).y, stripBottom) << "the second case must test the strip";

    CardHintElement line;
    line.Text = {"cards.rowan.description"};
    // Five lines make the panel tall enough to reach the strip from a card near the middle, where
    // a short one would not be moved.
    const std::vector<const CardHintElement*> lines(5, &line);
    display.ShowCardHint({"cards.rowan.name"}, {"cards.rowan.description"}, lines, {-4, 0, 1}, {1, 0});
    Step();
    EXPECT_NEAR(panel.GetComponent<RectTransform>()->ScreenRect().max.y, stripBottom, 1e-3f)
        << "a tall panel beside a card in the middle is pushed down";
}

TEST_F(PopupHintsTest, SeparatorsStandOnlyBetweenThePartsThatThereAre)
{
    struct Case {
        bool hasDescription;
        std::size_t hints;
        bool showsDivider;
        bool showsRule;
        std::size_t lines;
    };
    // The divider needs a description or at least one hint, and the rule needs both. Nine hints
    // show five lines, which is the limit. The number of lines never rises from case to case, so
    // lines left over from the case before would be counted.
    const Case cases[] = {
        {true, 9, true, true, 5}, {false, 2, true, false, 2}, {true, 0, true, false, 0}, {false, 0, false, false, 0}};
    for (const Case& c : cases) {
        const std::vector lines(c.hints, &content.Load<CardHintElement>("hints/heal"));
        const LocalizedString description{c.hasDescription ? "cards.rowan.description" : ""};
        display.ShowCardHint({"cards.rowan.name"}, description, lines, Vec3(0), Vec2(0));

        EXPECT_EQ(Shown("Description").empty(), !c.hasDescription);
        EXPECT_EQ(panel.Find("Divider")->IsActive(), c.showsDivider);
        EXPECT_EQ(panel.Find("Rule")->IsActive(), c.showsRule);
        EXPECT_EQ(panel.GetComponentsInChildren<CardPopupHintElementUI>().size(), c.lines);
    }
}

TEST_F(PopupHintsTest, AHintOfOneTextShowsItWithoutTheTitleBefore)
{
    const BaseCard& card = Lay("rowan", Vec3(0));
    // Fills the title first, so the next hint has something to clear away.
    card.Object().GetComponentInChildren<FullCardHint>()->Apply(display);

    Make("components: [LocalizedStringHint: {localizedString: stage.tag.new}]").GetComponent<IHint>()->Apply(display);
    EXPECT_EQ(Shown("Description"), "New!");
    EXPECT_EQ(Shown("Title"), "");
    EXPECT_FALSE(panel.Find("Divider")->IsActive());

    SceneObject& described = Make("{template: templates/cards/heal, components: [CardDescriptionHint: {card: .}]}");
    // The object is a heal card set up with the rowan config. The text must therefore come from
    // the config and not from the template.
    described.GetComponent<BaseCard>()->Setup(card.Config(), true, CardHolder::None);
    described.GetComponent<IHint>()->Apply(display);
    EXPECT_EQ(Shown("Description"), card.Config()->CardDescription.Value());
}

TEST_F(PopupHintsTest, TheRibbonOfANewOfferExplainsItself)
{
    CardPriceTag& tag = *Make("templates/stage/price_tag").GetComponent<CardPriceTag>();
    platform.GetPointer().MoveTo(Camera::Main().WorldToScreenPoint(tag.Object().Find("Ribbon")->Position()));
    service.Enable();
    // The pointer rests on the ribbon throughout. The new offer comes first, so its open panel has
    // to close again once the offer is no longer new.
    for (const bool isNew : {true, false}) {
        tag.Setup({.IsLocked = isNew});
        Pass(1.1f);
        EXPECT_EQ(panel.IsActive(), isNew);
    }
}

TEST_F(PopupHintsTest, ASecondRefusalRestartsTheFade)
{
    const CanvasGroup& banner = *hints.Find("Refusal")->GetComponent<CanvasGroup>();
    EXPECT_EQ(banner.Alpha(), 0);

    display.ShowCardResolverHint({"stage.refusal.hand_is_full"});
    // The fade is under way at 1.9 seconds, so the next refusal arrives in the middle of it.
    Pass(1.9f);
    EXPECT_LT(banner.Alpha(), 0.9f);

    display.ShowCardResolverHint({"stage.refusal.health_is_full"});
    // Had the first fade gone on, the banner would be invisible by now. Full alpha shows that the
    // second refusal began a count of its own, which ends within 2.1 seconds.
    Pass(1);
    EXPECT_EQ(banner.Alpha(), 1);
    Pass(1.1f);
    EXPECT_EQ(banner.Alpha(), 0);
}

} // namespace
} // namespace Quillmoor
