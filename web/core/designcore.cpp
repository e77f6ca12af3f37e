// The windows' design for the page, every rectangle, fixed text, colour, keyboard order and
// accessible name, and the document viewers' rules, as JSON (the shapes are in model/design.h and
// model/documentrules.h).
#include "model/design.h"
#include "model/documentrules.h"

#include <emscripten.h>

#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* design_json()
{
    static const std::string text = design::json();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* documents_json()
{
    static const std::string text = documents::json();
    return text.c_str();
}

} // extern "C"
