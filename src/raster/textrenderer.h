#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Sets one line of text in a face for RasterSurface, which has none of its own: the page's
// canvas does it in the browser. The mask is the text's advance wide and its line high, the
// glyphs' coverage 0..255 row by row.
class TextRenderer {
public:
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    virtual ~TextRenderer() = default;
    // The text at `pixelSize` device pixels to the em.
    virtual Mask render(std::string_view utf8, double pixelSize) = 0;
};
