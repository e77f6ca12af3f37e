// Writes the design table as the page receives it (design::json) into a folder, once in each
// language: design.json Japanese, design.<tag>.json each translation and the lengthened test
// language, so that the browser tests can derive their windows and texts from it
// (scripts/build-web.sh writes them into build-web/).
//   sansu-design-json DIR
#include "model/design.h"
#include "texts/language.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: sansu-design-json DIR\n", stderr);
        return 2;
    }
    std::vector<std::string_view> tags = language::offered();
    tags.push_back(language::lengthened);
    for (const std::string_view tag : tags) {
        language::choose(tag);
        const std::string name = std::string(argv[1]) + "/design"
            + (tag == language::japanese ? std::string() : "." + std::string(tag)) + ".json";
        std::FILE* out = std::fopen(name.c_str(), "wb");
        const std::string json = design::json();
        if (!out || std::fwrite(json.data(), 1, json.size(), out) != json.size() || std::fclose(out) != 0) {
            std::fprintf(stderr, "sansu-design-json: cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
