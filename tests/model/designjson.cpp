// Writes the design table as the page receives it (design::json) to stdout, so that the browser
// tests can derive their windows from it (scripts/build-web.sh puts it in build-web/design.json).
#include "model/design.h"

#include <cstdio>

int main()
{
    const std::string json = design::json();
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}
