// Damaged copies of a template.
#include "kit/Mutation.h"

#include <algorithm>
#include <iterator>

namespace QVTest
{
// Makes one or two random changes to a text, drawn from the caller's generator, so the same seed
// gives the same damage. It stops early once the text is empty.
std::string Mutated(std::string text, std::mt19937& random)
{
    constexpr const char* kTokens[] = {"0",    "-1",   "13", "99999", "1e308", "4294967296",
                                       "null", "true", "[]", "{}",    "\"\""};
    const auto below = [&](size_t limit) { return random() % std::max<size_t>(limit, 1); };
    for (size_t changes = 1 + below(2); changes > 0 && !text.empty(); --changes)
    {
        const size_t position = below(text.size());
        // Just behind the next colon. With none left, npos + 1 wraps to 0 and the start of the
        // text is replaced.
        const size_t value = text.find(':', position) + 1;
        switch (below(6))
        {
        case 0: text[position] = static_cast<char>(random()); break;
        case 1: text.erase(position, below(40)); break;
        case 2: text.insert(position, text.substr(below(text.size()), below(80))); break;
        // With no digit ahead, the last byte is changed.
        case 3:
            // The same length, so that the framing of a block survives.
            text[std::min(text.find_first_of("0123456789", position), text.size() - 1)] = "0123456789-e"[below(12)];
            break;
        // Draws 4 and 5 both land here.
        default: text.replace(value, text.find_first_of(",}", value) - value, kTokens[below(std::size(kTokens))]);
        }
    }
    return text;
}
}
