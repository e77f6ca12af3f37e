#pragma once

// The browser's core built natively for its tests: the module's exports are plain functions.
#define EMSCRIPTEN_KEEPALIVE
