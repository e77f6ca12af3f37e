#pragma once

#include <QString>
#include <QStringList>

class XSession;

// Starts an installed program from a directory without documents (holding only the empty folders
// named) on the session's display and opens 操作説明 from its help menu, so the documents must
// come from where they were installed. Empty when the viewer shows its text, else what went
// wrong. The program is ended before it returns.
QString showOperatingInstructions(const XSession& x, const QString& executable, const QStringList& folders = {});
