// Writes the template of every translation (po/sansu-zukai.pot) to standard output.
//   cmake --build build --target update-pot
#include "model/translationtemplate.h"

#include <cstdio>

int main()
{
    std::fputs(translationTemplate().c_str(), stdout);
}
