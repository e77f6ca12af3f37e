#pragma once

// The browser's core built natively for its tests: the module's exports are plain functions, and
// a function written in JavaScript does nothing and returns nothing.
#define EMSCRIPTEN_KEEPALIVE
#define EM_JS(ret, name, params, ...)                                                                                  \
    [[maybe_unused]] static ret name params                                                                            \
    {                                                                                                                  \
        return ret();                                                                                                  \
    }
#pragma GCC diagnostic ignored "-Wunused-parameter"
