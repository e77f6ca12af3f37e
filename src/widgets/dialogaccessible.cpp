/*
 * Gives dialogs an accessible interface that reports modality and converted bounds, created by Qt
 * through the factory that install() registers.
 */
#include "widgets/dialogaccessible.h"

#include "board/screenpixels.h"

#include <QDialog>

namespace {
QAccessibleInterface* dialogFactory(const QString& className, QObject* object)
{
    // Qt retries with each base class name, so subclasses of QDialog also match here unless
    // claimed earlier.
    if (className == QLatin1String(QDialog::staticMetaObject.className()) && object->isWidgetType())
        return new DialogAccessible(static_cast<QDialog*>(object));
    return nullptr;
}
} // namespace

DialogAccessible::DialogAccessible(QDialog* dialog)
    : QAccessibleWidget(dialog, QAccessible::Dialog)
{
}

QAccessible::State DialogAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal() || widget()->windowModality() != Qt::NonModal;
    return s;
}

QRect DialogAccessible::rect() const
{
    return screenpixels::fromLogical(widget()->screen(), QAccessibleWidget::rect());
}

void DialogAccessible::install()
{
    // The static's initialiser runs once, so repeated calls register one factory.
    static const bool installed = (QAccessible::installFactory(dialogFactory), true);
    Q_UNUSED(installed);
}
