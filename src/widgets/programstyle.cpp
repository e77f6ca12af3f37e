/*
 * Adjusts option flags before handing the drawing to the base style, so that style paints focus
 * frames and chosen menu items itself. The three draw methods hold a FocusShown during the base
 * call: its constructor sets the keyboard-focus flag on the caller's option and its destructor
 * puts the old state back. Only the scroll bar's frame is painted here, over the finished control.
 */
#include "widgets/programstyle.h"

#include <QPainter>
#include <QStyleOptionComplex>

namespace {

constexpr int focusFrameWidth = 2;

// Marks a focused control as focused by the keyboard while it is drawn, so the style draws its
// focus frame; the caller's option is left as it was.
class FocusShown {
public:
    // The option may be of a derived type whose fields a plain QStyleOption copy would lose, so
    // the state is changed in place and restored.
    explicit FocusShown(const QStyleOption* option)
        : option(const_cast<QStyleOption*>(option))
        , saved(option->state)
    {
        if (saved & QStyle::State_HasFocus)
            this->option->state |= QStyle::State_KeyboardFocusChange;
    }
    ~FocusShown() { option->state = saved; }
    FocusShown(const FocusShown&) = delete;
    FocusShown& operator=(const FocusShown&) = delete;

private:
    QStyleOption* option;
    QStyle::State saved;
};

} // namespace

int ProgramStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const FocusShown shown(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const FocusShown shown(option);
    // A menu-bar item chosen from the keyboard (the bar has the focus) is drawn as a chosen one.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && (option->state & State_HasFocus)) {
        // The sunken flag goes on a copy, since FocusShown was built for the caller's option and
        // not for this change.
        QStyleOptionMenuItem item = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        item.state |= State_Sunken;
        QProxyStyle::drawControl(element, &item, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    {
        const FocusShown shown(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    if (control != CC_ScrollBar || !(option->state & State_HasFocus))
        return;
    painter->save();
    QPen pen(option->palette.color(QPalette::Highlight), focusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its path, so an inset of half its width, 2 / 2.0 = 1 pixel, keeps the
    // whole frame inside the control.
    const qreal inset = focusFrameWidth / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}
