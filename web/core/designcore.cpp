// The windows' design for the page, every rectangle, fixed text, colour, keyboard order and
// accessible name, as JSON (the shape is in model/design.h).
#include "model/design.h"

#include <emscripten.h>

#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* design_json()
{
    static const std::string text = design::json();
    return text.c_str();
}

} // extern "C"
