// Reading and writing boards, and playing them through the pointer.
#include "Support/StageTest.h"

#include "Engine/Assets/Content.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Platform/VirtualPlatform.h"
#include "Engine/UI/Canvas.h"
#include "Game/Adventure/Core/AdventureBootstrap.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/PassageCard.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Cards/Model/WeaponCard.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/SessionService.h"
#include "Game/Hints/PopupHintsContainerUI.h"
#include "Game/Input/InputService.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/Map/Configs/PointConfigs.h"

#include <fmt/format.h>

#include <sstream>

using namespace Quillmoor;

namespace {

using Words = std::vector<std::string>;

// Runs of spaces count as one, but with another separator empty parts are kept, so that sections
// hold their positions: "| heal3 | hp7" split at '|' gives "", " heal3 " and " hp7". Empty text
// gives no parts at all.
Words Split(const std::string& text, char separator)
{
    Words parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (separator != ' ' || !part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Sections count from 0: desk or offers, hand, hero. A board with too few of them raises
// std::out_of_range.
Words WordsOf(const std::string& board, std::size_t section)
{
    return Split(Split(board, '|').at(section), ' ');
}

// The number that follows a mark, or 0.
int NumberAfter(const std::string& text, const std::string& mark)
{
    // Takes the first occurrence of the mark and reads digits up to the next other character: "/"
    // in "foe2/3~1" gives 3. A mark with no number behind it makes std::stoi throw.
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + mark.size()));
}

// Writes a card in the notation that CardYaml reads, but with its current durability or health: a
// foe2/3 that has lost one health reads "foe2/2". An enemy's toxicity and the card it leaves are
// not written.
std::string Describe(const BaseCard& card)
{
    const BaseCardConfig* config = card.Config();
    if (const auto* weapon = dynamic_cast<const WeaponCard*>(&card)) {
        return fmt::format("{}{}x{}", weapon->NoDamageBack() ? "bow" : "sword", weapon->Damage(),
                           weapon->Durability().Value());
    }
    if (const auto* enemy = dynamic_cast<const EnemyCard*>(&card)) {
        return fmt::format("foe{}/{}", enemy->Damage(), enemy->Health().Value());
    }
    if (const auto* passage = dynamic_cast<const PassageCard*>(&card)) {
        return passage->IsLocked() ? "#gate" : "gate";
    }
    if (const auto* trap = dynamic_cast<const ToxicTrapCard*>(&card)) {
        return fmt::format("trap{}", trap->Toxicity());
    }
    if (const auto* amount = dynamic_cast<const AmountCardConfig*>(config)) {
        // Keyed by the exact class of the card, as these four kinds share one config type. Another
        // class with such a config makes at() throw.
        const std::map<std::type_index, std::string> kinds{{typeid(HealCard), "heal"},
                                                           {typeid(ArmorCard), "armor"},
                                                           {typeid(DetoxCard), "detox"},
                                                           {typeid(GoldCard), "gold"}};
        return kinds.at(typeid(card)) + std::to_string(amount->Amount);
    }
    // What matched nothing above and is not an EmptyCard reads as "npc".
    return dynamic_cast<const EmptyCard*>(&card) ? "empty" : "npc";
}

// The first of the field's functional cards that is a T, or null if there is none.
template <class T>
BaseCard* FindFunctionCard(const CardsField& field)
{
    for (const Ref<BaseCard>& card : field.Functional->GetCards()) {
        if (dynamic_cast<T*>(card.Get())) {
            return card.Get();
        }
    }
    return nullptr;
}

} // namespace

// The empty scenes are defined before this constructor runs its first frame. AwaitScene then steps
// the game to the menu, and the new game leads on to the map, where EnterPoint expects to begin.
StageTest::StageTest(VirtualPlatformOptions options)
    : platform(std::move(options))
{
    content.Define("scenes/menu", "children: []");
    content.Define("scenes/map", "children: []");
    AwaitScene("Menu Scene");
    Get<SessionService>().StartNewGame();
    AwaitScene("Map Scene");
}

// Turns each deck into YAML, enters the point and then turns up the first deck's cards that are
// written without a mark.
void StageTest::EnterStage(const std::string& board)
{
    const Words decks = Split(Split(board, '|').at(0), ';');
    std::string point = "type: Configs/Game/AdventurePointConfig\nfield: templates/fields/edge\ndecks:\n";
    for (const std::string& deck : decks) {
        // A '#' anywhere in the deck locks its exit, since the lock belongs to the deck's config
        // and not to the card's.
        point += fmt::format("  - {{type: Configs/Game/PredefinedAdventurePointDeckConfig, isExitLocked: {}, cards: [",
                             deck.find('#') != std::string::npos);
        int cell = 0;
        for (const std::string& card : Split(deck, ' ')) {
            if (card != ".") {
                // Only leading marks are cut off: "#gate" is named as "gate", while the '?' inside
                // "foe2/3>?heal3" stays for CardYaml. An empty cell adds no card but still counts,
                // so in "heal3 . foe2/3" the foe gets index 2.
                point += fmt::format("{{cardConfig: {}, indexOnDesk: {}}},",
                                     NameOf(card.substr(card.find_first_not_of("?#"))), cell);
            }
            ++cell;
        }
        point += "]}\n";
    }
    EnterPoint(point, board);

    int cell = 0;
    for (const std::string& card : Split(decks.at(0), ' ')) {
        // Position 0 matters, not mere presence: in "foe2/3>?heal3" the first mark is found at 7,
        // so the foe itself is opened. Empty cells, face-down cards and the locked gate are passed
        // over.
        if (card.find_first_of(".?#") != 0) {
            Get<CardOpenService>().OpenCard(Field().Desk->Container().GetCard(cell)).Forget();
        }
        ++cell;
    }
    // The openings were started without being awaited, so they get a quarter of a second of frames
    // here.
    Pass(0.25f);
}

void StageTest::EnterShop(const std::string& board)
{
    const Words offers = WordsOf(board, 0);
    std::string items;
    float weight = 1e30f; // Each outweighs the rest, so they are drawn in order.
    for (const std::string& offer : offers) {
        // "heal3@2" becomes the card heal3 at price 2. The weights run 1e30, 1e24, 1e18 and so on,
        // and itemsCount below equals the number of offers.
        items += fmt::format("{{cardConfig: {}, price: {}, weight: {}}},", NameOf(Split(offer, '@').at(0)),
                             NumberAfter(offer, "@"), weight);
        weight /= 1e6f;
    }
    EnterPoint(fmt::format("{{type: Configs/Game/ShopPointConfig, field: templates/fields/shop, itemsCount: {}, "
                           "shopItemsConfig: {{type: Configs/Game/ShopItemsConfig, items: [{}]}}}}",
                           offers.size(), items),
               board);
    Pass(0.25f);
}

// Brings the game back to the map if need be, sets up hand, hero and gold there, and then enters
// the point. EnterStage and EnterShop both end up here.
void StageTest::EnterPoint(const std::string& point, const std::string& board)
{
    if (IsInStage()) {
        Get<IInputService>().Disable();
        // A failed adventure is the way out of a stage, and it leads to the map that is awaited
        // next. When the game is on the map already, that wait costs a single frame.
        Get<SessionService>().FinishAdventureStateFailed();
    }
    AwaitScene("Map Scene");
    // Takes the pointer away from where the last gesture left it, so that it does not rest on a
    // newly dealt card.
    pointer.MoveTo({0, 0});

    std::vector<InventoryItem> hand;
    for (const std::string& card : WordsOf(board, 1)) {
        hand.push_back(std::make_shared<CardInventoryItem>(ConfigOf(card)));
    }
    Get<InventoryService>().SetCards(hand);
    const std::string hero = Split(board, '|').at(2);
    // Health is out of 10 and toxicity out of 5. "hp7 armor2" gives 7 of 10, armor 2 and 0 of 5,
    // because NumberAfter returns 0 for a missing mark. A hero without "hp" therefore has no
    // health.
    Get<CharacterStats>().SetStats(
        {{10, NumberAfter(hero, "hp")}, NumberAfter(hero, "armor"), {5, NumberAfter(hero, "tox")}});
    Get<Wallet>().SetAmount(NumberAfter(hero, "$"));

    // A colon tells YAML from a content name. YAML is first given a name by Define, so both kinds
    // load the same way.
    const bool isYaml = point.find(':') != std::string::npos;
    Get<SessionService>().FinishMapState(&content.Load<BaseLocationPointConfig>(isYaml ? Define(point) : point));
    AwaitScene("Dungeon");
    FinishMove();
}

void StageTest::Play(const std::string& moves)
{
    for (const std::string& move : Split(moves, ' ')) {
        const Words places = Split(move, '>');
        if (places.size() == 1) {
            pointer.Click(PointOf(move));
        } else {
            // The target's point is taken before the press, from the board as it lay when the move
            // began. The card is then held over it for a tenth of a second, which Gestures::Drag
            // would not do.
            const Vec2 target = PointOf(places[1]);
            pointer.Press(PointOf(places[0]));
            pointer.MoveTo(target);
            Pass(0.1f);
            pointer.Release();
        }
        FinishMove();
    }
}

void StageTest::FinishMove()
{
    // A move may end the stage, so leaving it counts as finished too. IsInStage must come first,
    // because State looks up an object of the stage. The condition is tested before a frame is
    // run, but after a gesture Release has already run one.
    StepUntil([this] { return !IsInStage() || State() == AdventureState::Selection; });
}

void StageTest::Pass(float seconds)
{
    // The tolerance keeps a rounding error in the summed frame times from adding one frame too
    // many.
    const double end = Time::RealNow() + seconds - Time::TOLERANCE;
    while (Time::RealNow() < end) {
        app.Step();
    }
}

void StageTest::StepUntil(const std::function<bool()>& condition)
{
    // Runs no frame if the condition holds at the start. The error names the adventure's state, or
    // the scene when no stage is open.
    for (const double end = Time::RealNow() + 60; !condition(); app.Step()) {
        if (Time::RealNow() > end) {
            throw std::runtime_error("The game is stuck in " +
                                     (IsInStage() ? EnumName(State()) : app.GetWorld().ActiveScene().Name()));
        }
    }
}

std::string StageTest::Board()
{
    const CardsField& field = Field();
    Words words;
    // A shop has no desk, so this loop is skipped there and the offers are written instead.
    for (int cell = 0; field.Desk && cell < field.Desk->Cells().CellsCount(); ++cell) {
        const BaseCard* card = field.Desk->Container().GetCard(cell);
        words.push_back(card ? (card->IsOpen() ? "" : "?") + Describe(*card) : ".");
    }
    // Empty cells at the end are dropped, so a test writes "heal3 . foe2/3" and not the rest of
    // the desk. Empty cells between cards stay, as they hold the positions.
    while (!words.empty() && words.back() == ".") {
        words.pop_back();
    }
    if (field.Shop) {
        for (const CardPriceTagPair& offer : field.Shop->Container().CardPriceTagsPairs()) {
            words.push_back(fmt::format("{}@{}", Describe(*offer.Card), offer.Tag->Data.Price));
        }
    }

    words.emplace_back("|");
    for (const Ref<BaseCard>& card : field.Hand->Container().Cards()) {
        words.push_back(Describe(*card));
    }

    // Health is written even at 0, the other values only when they differ from it. An empty desk
    // and hand with a fresh hero give "| | hp10".
    words.push_back(fmt::format("| hp{}", Hero().Health().Value()));
    for (const auto& [mark, value] :
         {std::pair("armor", Hero().Armor().Value()), std::pair("tox", Hero().Toxicity().Value()),
          std::pair("$", Get<Wallet>().Gold().Value())}) {
        if (value != 0) {
            words.push_back(mark + std::to_string(value));
        }
    }
    return fmt::format("{}", fmt::join(words, " "));
}

std::string StageTest::Refusal()
{
    const SceneObject& hint = app.GetWorld().FindComponent<PopupCardResolveHintUI>()->Object();
    // Judged by opacity, so a hint that is still fading counts as shown.
    const bool isShown = hint.GetComponentInChildren<CanvasGroup>()->Alpha() > 0;
    return isShown ? hint.GetComponentInChildren<TextLocalizator>()->GetLocalizedString().key : "";
}

bool StageTest::IsInStage()
{
    const Scene& scene = app.GetWorld().ActiveScene();
    // The scene can still be the active one after its lifetime has closed, and then the stage
    // counts as left. A shop counts as a stage here.
    return scene.Name() == "Dungeon" && scene.Lifetime()->IsOpen();
}

AdventureState StageTest::State()
{
    return Ref(app.GetWorld().FindComponent<AdventureBootstrap>())->CurrentState();
}

// Whole words are compared before first letters, since "hero" and "discard" would otherwise be
// read as a place in the hand and a cell. Numbers start at 0, so with four cells to a row d5 is
// the second cell of the second row.
BaseCard& StageTest::CardAt(const std::string& place)
{
    const CardsField& field = Field();
    Ref<BaseCard> card;
    if (place == "hero") {
        card = Hero();
    } else if (place == "discard") {
        card = FindFunctionCard<DiscardCard>(field);
    } else if (place == "sell") {
        card = FindFunctionCard<SellCard>(field);
    } else if (place == "exit") {
        card = FindFunctionCard<PassageCard>(field);
    } else if (place.starts_with('d')) {
        card = field.Desk->Container().GetCard(NumberAfter(place, "d"));
    } else if (place.starts_with('h')) {
        card = field.Hand->Container().Cards().at(NumberAfter(place, "h"));
    } else {
        card = field.Shop->Container().CardPriceTagsPairs().at(NumberAfter(place, "o")).Card;
    }
    return *card;
}

Vec2 StageTest::PointOf(const BaseCard& card)
{
    return Camera::Main().WorldToScreenPoint(card.Object().Position());
}

bool StageTest::IsDrawn(const BaseCard& card, std::string_view part)
{
    const SceneObject* object = card.Object().Find(part);
    if (!object) {
        // An error rather than false, so that a misspelt part cannot pass for one that is hidden.
        throw std::logic_error("The card has no part " + std::string(part));
    }
    DrawList list;
    // The renderer must sit on the part itself; one on a child of it does not count.
    return std::ranges::any_of(list.Build(app.GetWorld(), Camera::Main()), [object](const DrawList::Item& item) {
        return &item.renderer->Object() == object && item.renderer->IsVisible();
    });
}

std::string StageTest::NameOf(const std::string& card)
{
    if (card.starts_with("cards/")) {
        return card;
    }
    if (!_cardNames.contains(card)) {
        // Each notation is defined once per test and reused. CardYaml may come back here for the
        // trap or the card that a foe brings along, which adds entries of their own.
        _cardNames[card] = Define(CardYaml(card));
    }
    return _cardNames[card];
}

const BaseCardConfig* StageTest::ConfigOf(const std::string& card)
{
    return &content.Load<BaseCardConfig>(NameOf(card));
}

std::string StageTest::Define(const std::string& yaml)
{
    // The counter gives "test/1", "test/2" and so on, so no definition replaces an earlier one.
    const std::string name = "test/" + std::to_string(++_definitions);
    content.Define(name, yaml);
    return name;
}

void StageTest::AwaitScene(const std::string& name)
{
    StepUntil([&] { return app.GetWorld().ActiveScene().Name() == name; });
    app.Step(); // The application listens from the next frame on.
}

std::string StageTest::CardYaml(const std::string& card)
{
    // The kind is the text before the first digit: "sword3x2" gives "sword", and "gate" is taken
    // whole, with 0 as its number.
    const std::string kind = card.substr(0, card.find_first_of("0123456789"));
    const auto yaml = [](const char* type, const std::string& look, const std::string& numbers) {
        return fmt::format(
            "{{type: Configs/Cards/{}CardConfig, cardName: cards.twig.name, cardTemplate: templates/cards/{}, {}}}",
            type, look, numbers);
    };
    const int number = kind == card ? 0 : NumberAfter(card, kind);

    const std::map<std::string, const char*> amounts{
        {"heal", "Heal"}, {"armor", "Armor"}, {"detox", "Detox"}, {"gold", "Gold"}};
    if (amounts.contains(kind)) {
        return yaml(amounts.at(kind), kind, fmt::format("amount: {}", number));
    }
    if (kind == "sword" || kind == "bow") {
        return yaml(
            "Weapon", "weapon",
            fmt::format("damage: {}, durability: {}, noDamageBack: {}", number, NumberAfter(card, "x"), kind == "bow"));
    }
    if (kind == "trap") {
        return yaml("ToxicTrap", kind, fmt::format("toxicity: {}, destroyDelay: 0.5", number));
    }
    if (kind == "empty") {
        return yaml("Empty", kind, "destroyDelay: 0.5");
    }
    if (kind == "gate") {
        return yaml("Passage", "passage", "");
    }
    if (kind == "npc") {
        return yaml("NPC", kind, "voiceConfig: dialogue/voices/doc");
    }
    if (kind != "foe") {
        throw std::invalid_argument("There is no card " + card);
    }

    // The foe's own part is cut off at the first '>', so that the marks of the card it leaves are
    // not taken for its own: in "foe2/3>foe1/4~1" only the second foe is toxic.
    const std::size_t arrow = card.find('>');
    const std::string enemy = card.substr(0, arrow);
    std::string numbers =
        fmt::format("damage: {}, maxHealth: {}, voiceConfig: dialogue/voices/slime", number, NumberAfter(enemy, "/"));
    // "~1" makes a trap1 card for the ability to use. Without the mark the value is 0 and no
    // ability is written.
    if (const int toxicity = NumberAfter(enemy, "~")) {
        numbers += fmt::format(", abilityData: {{type: ToxicEnemyAbilityData, toxicTrapCardConfig: {}}}",
                               NameOf(fmt::format("trap{}", toxicity)));
    }
    if (arrow != std::string::npos) {
        const bool isClosed = card[arrow + 1] == '?';
        // In "foe2/3>?heal3" the arrow is at 6 and the name starts at 8, past the '?'. With a
        // single card to choose from, the weight of 1 decides nothing.
        numbers += fmt::format(", isCardsAfterDeathClosed: {}, cardsSpawnsAfterDeath: [{{config: {}, weight: 1}}]",
                               isClosed, NameOf(card.substr(arrow + (isClosed ? 2 : 1))));
    }
    return yaml("Enemy", "enemy", numbers);
}
