#include "model/translationtemplate.h"

#include "model/design.h"
#include "texts/texts.h"

namespace {

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out;
}

void entry(std::string& out, std::string_view context, std::string_view japanese, int boxWidth, std::string_view note)
{
    std::string comment;
    if (boxWidth > 0)
        comment = "Box: " + std::to_string(boxWidth) + " px wide.";
    if (!note.empty())
        comment += (comment.empty() ? "" : " ") + std::string(note);
    if (!comment.empty())
        out += "#. " + comment + "\n";
    out += "msgctxt \"" + escaped(context) + "\"\nmsgid \"" + escaped(japanese) + "\"\nmsgstr \"\"\n\n";
}

// The header and the program's own texts, from the design.
std::string programTexts()
{
    std::string out = "# The texts of 算数図解 (sansu-zukai): the template every translation starts from.\n"
                      "# Made by sansu-pot from the design, the desktop entry and the AppStream listing; do not edit\n"
                      "# (cmake --build build --target update-pot).\n"
                      "msgid \"\"\nmsgstr \"\"\n"
                      "\"Project-Id-Version: sansu-zukai\\n\"\n"
                      "\"Language: \\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n\n";
    design::eachText([&](const design::TextSource& t) { entry(out, t.context, t.japanese, t.boxWidth, t.note); });
    for (const texts::FixedText& t : texts::fixedTexts())
        if (t.translatable)
            entry(out, t.context, t.japanese, 0, t.note);
    return out;
}

} // namespace

std::string translationTemplate(std::string_view extracted)
{
    return programTexts() + std::string(extracted);
}
