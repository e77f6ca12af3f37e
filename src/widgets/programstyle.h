#pragma once

#include <QProxyStyle>

// The platform's style with the focus always visible, as on the classic desktop the program was
// designed for: the focused control shows its focus frame from the moment a window opens (not
// only after the first Tab), a focused scroll bar gets a frame of its own, and Alt alone selects
// the menu bar's first item. Nothing else changes.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override;
};
