#include "figure/zoom.h"

namespace zoom {

std::optional<double> plainDecimal(std::string_view text, double smallest, double largest)
{
    // One pass over the text, so that any length is read in constant stack, and no locale's
    // decimal point is asked.
    double whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > largest)
            return std::nullopt;
    }
    if (i == 0)
        return std::nullopt;
    // The fraction as digits over a power of ten, both exact up to 15 digits: "2.25" is 2.25.
    double digits = 0, scale = 1;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size())
            return std::nullopt;
        for (++i; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            // Digits past what a double holds change nothing, but are still checked.
            if (scale < 1e15) {
                digits = digits * 10 + (text[i] - '0');
                scale *= 10;
            }
        }
    }
    const double factor = whole + digits / scale;
    if (factor < smallest || factor > largest)
        return std::nullopt;
    return factor;
}

std::optional<double> asked(std::string_view text)
{
    return plainDecimal(text, smallestAsked, largestAsked);
}

} // namespace zoom
