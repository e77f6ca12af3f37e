#pragma once

#include "raster/textrenderer.h"

// Texts set by the page: the module asks the canvas the page gives it (`sansuTextMask` on the
// module) for each text's coverage, and places it itself.
class PageText : public TextRenderer {
public:
    Mask render(std::string_view utf8, double pixelSize) override;
};
