// Roman numerals, for the chapter counter.
#include "Game/Utils/RomanNumeralConverter.h"

#include <utility>

namespace Quillmoor {

// Builds the numeral greedily, taking the largest symbol that still fits until nothing is left.
std::string RomanNumeralConverter::ToRoman(int number)
{
    // Falling order, with the subtractive pairs listed: 1994 gives M, CM, XC, IV.
    static constexpr std::pair<int, const char*> SYMBOLS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

    if (number <= 0 || number >= 4000) {
        return std::to_string(number);
    }
    std::string numeral;
    for (const auto& [value, symbol] : SYMBOLS) {
        for (; number >= value; number -= value) {
            numeral += symbol;
        }
    }
    return numeral;
}

} // namespace Quillmoor
