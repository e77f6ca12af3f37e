/*
 * Connects the board to Qt's accessibility. install() registers a factory, which makes a
 * BoardAccessible when Qt asks about a Board. Description and busy state are read from the board
 * at each query, so nothing here needs updating when they change.
 */
#include "board/boardaccessible.h"

#include "board/board.h"
#include "board/screenpixels.h"
#include "model/design.h"

namespace {
QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Board::staticMetaObject.className()))
        return new BoardAccessible(static_cast<Board*>(object));
    // Null leaves the object to Qt's other factories.
    return nullptr;
}
} // namespace

BoardAccessible::BoardAccessible(Board* board)
    : QAccessibleWidget(
        board, QAccessible::Graphic, QString::fromUtf8(design::control("Form1", "board").accessibleName))
{
}

const Board* BoardAccessible::board() const
{
    return static_cast<const Board*>(widget());
}

QRect BoardAccessible::rect() const
{
    return screenpixels::fromLogical(widget()->screen(), QAccessibleWidget::rect());
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description)
        return board()->description();
    return QAccessibleWidget::text(t);
}

QAccessible::State BoardAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.busy = board()->isBusy();
    return s;
}

void BoardAccessible::install()
{
    // A static local is initialised once, so repeated calls register the factory only once. The
    // comma supplies a value, as installFactory() returns none.
    static const bool installed = (QAccessible::installFactory(boardFactory), true);
    Q_UNUSED(installed);
}
