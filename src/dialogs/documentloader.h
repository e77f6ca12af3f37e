#pragma once

#include "model/documentrules.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Reading the documents the viewers show. The text is built from the bytes by pure functions
// (so it can be fuzzed); finding and reading the file is kept apart.

constexpr qsizetype documentSizeLimit = qsizetype(documents::sizeLimit);

struct DocumentText {
    enum class Outcome { Loaded, TooLarge, Missing, Unreadable };
    Outcome outcome = Outcome::Loaded;
    // The document's lines, each followed by CR LF; empty unless loaded.
    QString text;
    // What to tell the user when it was not loaded.
    QString message;
};

// CP932 (Shift-JIS with the Windows extensions); each invalid or incomplete sequence becomes U+FFFD.
QString decodeCp932(QByteArrayView bytes);
// UTF-8 in a language whose documents are UTF-8 (documents::inUtf8), each invalid sequence
// becoming U+FFFD; otherwise UTF-8 when the bytes start with its byte order mark or are valid
// UTF-8, else CP932.
QString decodeDocument(QByteArrayView bytes);
// The viewer's text from a file's bytes: cut at an end-of-file character (0x1A), decoded, and every
// line (ended by CR LF, LF or CR, or by the end) followed by CR LF.
DocumentText loadDocument(QByteArrayView bytes);

// Where a bare document name is looked for, in this order: the current directory, beside the
// executable, the installed data directory.
QStringList documentDirectories();
// Loads the file from the first directory where it is a regular file that can be read. When none
// has one: unreadable if some directory has an entry of that name, else missing.
DocumentText readDocument(const QString& fileName, const QStringList& directories = documentDirectories());
