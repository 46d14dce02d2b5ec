// Moves and boards as JSON.
#include "Run/Trace.h"

#include "Engine/Core/EnumNames.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace Quillmoor::Playtest {
namespace {

using Json = nlohmann::ordered_json;

// Only the first letter changes, so Continue becomes continue. The value needs a name, since an
// empty string has no front to change.
template <class Enum>
std::string LowerCaseName(Enum value)
{
    std::string name = EnumName(value);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

// Writes id, open and kind for every card, and beyond these only the facts that mean something for
// its kind. A price appears only on a card that has one.
Json ToJson(const CardFacts& card)
{
    Json json{{"id", card.id}, {"open", card.isOpen}, {"kind", LowerCaseName(card.kind)}};
    switch (card.kind) {
    case Kind::Heal:
    case Kind::Armor:
    case Kind::Detox:
    case Kind::Gold:
        json["amount"] = card.amount;
        break;
    case Kind::Weapon:
        json.update({{"damage", card.damage}, {"durability", card.durability}, {"noDamageBack", card.noDamageBack}});
        break;
    case Kind::Enemy:
        json.update({{"health", card.health}, {"damage", card.damage}, {"toxicity", card.toxicity}});
        break;
    case Kind::Trap:
        json["toxicity"] = card.toxicity;
        break;
    case Kind::Passage:
        json["locked"] = card.isLocked;
        break;
    default:
        break;
    }
    if (card.price) {
        json["price"] = *card.price;
    }
    return json;
}

// An empty cell becomes null and is not left out, so an index in the list still tells the cell.
Json ToJson(const std::optional<CardFacts>& cell)
{
    return cell ? ToJson(*cell) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& cards)
{
    // Made an array at once, since a default Json would print an empty list as null and not as [].
    Json json = Json::array();
    for (const T& card : cards) {
        json.push_back(ToJson(card));
    }
    return json;
}

Json ToJson(const Board& board)
{
    const HeroFacts& hero = board.hero;
    return {{"gold", board.gold},
            {"hero",
             {{"health", hero.health},
              {"maxHealth", hero.maxHealth},
              {"armor", hero.armor},
              {"toxicity", hero.toxicity},
              {"maxToxicity", hero.maxToxicity}}},
            {"width", board.width},
            {"desk", ToJson(board.desk)},
            {"hand", ToJson(board.hand)},
            {"offers", ToJson(board.offers)},
            {"functions", ToJson(board.functions)}};
}

// Gives null for a move without a target, "hero" for the hero, the kind's name for the discard and
// sell functions, and otherwise the id of the target card.
Json TargetOf(const MoveRecord& move)
{
    if (!move.onto) {
        return nullptr;
    }
    if (move.onto == HERO_ID) {
        return "hero";
    }
    // Looked up on the board before the move, since the target may be gone after it.
    const Kind kind = move.before.FindCard(*move.onto).value_or(CardFacts()).kind;
    return kind == Kind::Discard || kind == Kind::Sell ? Json(LowerCaseName(kind)) : Json(*move.onto);
}

} // namespace

void Trace::OnMove(const MoveRecord& move)
{
    // The number goes up on the first move after a scene is entered, so scenes without moves take
    // none. The flag starts out true, which makes the first visit 1, and the count runs on through
    // later runs.
    _visit += std::exchange(_isNewVisit, false) ? 1 : 0;
    // Flushed, so that the move before a crash is there to read.
    _output << Json{{"visit", _visit},
                    {"shop", move.before.isShop},
                    {"scripted", move.isScripted},
                    {"card", move.card},
                    {"onto", TargetOf(move)},
                    {"outcome", LowerCaseName(move.outcome)},
                    {"before", ToJson(move.before)},
                    {"after", ToJson(move.after)}}
            << '\n'
            << std::flush;
}

} // namespace Quillmoor::Playtest
