// Writes the template of every translation (po/sansu-zukai.pot) to standard output: the design's
// texts, then the desktop entry's and the listing's, which xgettext read into <extracted.pot>.
//   cmake --build build --target update-pot
//   sansu-pot <extracted.pot>
#include "model/translationtemplate.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char* argv[])
{
    std::ifstream in(argc == 2 ? argv[1] : "");
    if (!in) {
        std::fputs("usage: sansu-pot <the desktop entry's and the listing's texts, as PO entries>\n", stderr);
        return 1;
    }
    std::stringstream extracted;
    extracted << in.rdbuf();
    std::fputs(translationTemplate(extracted.str()).c_str(), stdout);
}
