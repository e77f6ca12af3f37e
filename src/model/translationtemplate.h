#pragma once

#include <string>
#include <string_view>

// The template every translation starts from (po/sansu-zukai.pot), in gettext's PO format: each
// text a user sees or hears with where it is shown (msgctxt) and the width of its box, then the
// entries of the texts outside the program (the desktop entry, the AppStream listing) that
// xgettext read from their templates, as it wrote them.
std::string translationTemplate(std::string_view extracted);
