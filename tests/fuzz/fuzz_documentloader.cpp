// libFuzzer target for the document loader: any bytes give a text or the size refusal, never a
// crash, and the text keeps the loader's promises.
#include "dialogs/documentloader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString decoded = decodeCp932(bytes);
    // One character per byte at most, at least one per two bytes.
    require(decoded.size() <= bytes.size() && 2 * decoded.size() >= bytes.size());

    const DocumentText document = loadDocument(bytes);
    if (bytes.size() > documentSizeLimit) {
        require(document.outcome == DocumentText::Outcome::TooLarge && document.text.isEmpty());
        return 0;
    }
    require(document.outcome == DocumentText::Outcome::Loaded);
    const QString& text = document.text;
    // Every line ends in CR LF, and nothing else ends a line.
    require(text.isEmpty() || text.endsWith(u"\r\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r')
            require(i + 1 < text.size() && text.at(i + 1) == u'\n');
        if (text.at(i) == u'\n')
            require(i > 0 && text.at(i - 1) == u'\r');
    }
    // The end-of-file character never reaches the text, not even as a decoder's substitute.
    require(!text.contains(QChar(0x1A)));
    return 0;
}
