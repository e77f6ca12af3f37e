#pragma once

#include <string>

// The template every translation starts from (po/sansu-zukai.pot), in gettext's PO format: each
// text a user sees or hears with where it is shown (msgctxt) and the width of its box.
std::string translationTemplate();
