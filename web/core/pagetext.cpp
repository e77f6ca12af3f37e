#include "pagetext.h"

#include <emscripten.h>

#include <string>

// The page's `sansuTextMask(text, pixelSize)` answers { width, height, coverage }; the first call
// keeps it and says its size, the second copies the coverage into the module's memory.
EM_JS(void, sansu_textMaskSize, (const char* utf8, double pixelSize, int* size), {
    const ask = Module['sansuTextMask'];
    const mask = ask ? ask(UTF8ToString(utf8), pixelSize) : null;
    Module['sansuLastMask'] = mask;
    HEAP32[size >> 2] = mask ? mask.width : 0;
    HEAP32[(size >> 2) + 1] = mask ? mask.height : 0;
});

EM_JS(void, sansu_textMaskCopy, (std::uint8_t * out), {
    const mask = Module['sansuLastMask'];
    if (mask)
        HEAPU8.set(mask.coverage, out);
    Module['sansuLastMask'] = null;
});

TextRenderer::Mask PageText::render(std::string_view utf8, double pixelSize)
{
    const std::string text(utf8);
    int size[2] = { 0, 0 };
    sansu_textMaskSize(text.c_str(), pixelSize, size);
    Mask mask;
    if (size[0] <= 0 || size[1] <= 0)
        return mask;
    mask.width = size[0];
    mask.height = size[1];
    mask.coverage.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);
    sansu_textMaskCopy(mask.coverage.data());
    return mask;
}
