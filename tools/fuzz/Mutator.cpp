// Blind mutations nearly always break the JSON, so every other one only swaps a number for a troublesome one.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace {

// Gives libFuzzer its mutation step: by a coin toss it either passes the bytes to the stock
// mutator or puts an entry of NUMBERS in place of one run of digits.
constexpr const char* DIGITS = "0123456789";
constexpr const char* NUMBERS[] = {"-2147483648", "-1", "0",  "1",  "2",    "3",         "4",
                                   "5",           "7",  "15", "99", "4000", "2147483647"};

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    // The search may start at `size`, where it finds nothing; the added 1 also keeps the modulo
    // from dividing by zero on empty input.
    const std::size_t digit = text.find_first_of(DIGITS, random() % (size + 1));
    if (random() % 2 == 0 || digit == std::string::npos) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }

    // Widens the hit to the whole number with its sign: in `:-12,` a hit on the 2 still replaces
    // `-12`. With nothing before the number, npos + 1 wraps to 0.
    const std::size_t begin = text.find_last_not_of("-0123456789", digit) + 1;
    text.replace(begin, text.find_first_not_of(DIGITS, digit) - begin, NUMBERS[random() % std::size(NUMBERS)]);
    // A longer number can push the text past the buffer, so it is cut before the copy.
    text.resize(std::min(text.size(), maxSize));
    std::ranges::copy(text, data);
    return text.size();
}
