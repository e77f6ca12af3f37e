/*
 * Lets the user try out colours on a working copy, options, and leaves the settings alone until
 * confirm. The constructor creates the controls from the design first, because showSwatches and
 * the connections find them again by name. Each pick changes one working colour and refreshes the
 * swatches; cancel drops the copy and redraws the board from the settings.
 */
#include "dialogs/kelvaopt.h"

#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "widgets/colourpicker.h"
#include "widgets/straightline.h"
#include "widgets/uistyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const design::Window& kelvaoptDesign()
{
    return design::window(KelvaOPT::realises);
}

} // namespace

KelvaOPT::KelvaOPT(FigureSettings& settings, Surface& board, ColourPicker& picker, QWidget* parent)
    : QDialog(parent)
    , settings(settings)
    , board(board)
    , picker(picker)
    , options(settings)
{
    setWindowFlags(ui::dialogFrame);
    ui::applyDesign(this, kelvaoptDesign());
    createControls();
    ui::placeWindow(this, kelvaoptDesign().rect);
    showSwatches();
}

void KelvaOPT::createControls()
{
    // Every control of the design in its order, each in the window or in the colour frame.
    QGroupBox* frame = nullptr;
    for (const design::Control& c : kelvaoptDesign().controls) {
        // A control that names a parent goes into the frame made last, so the design has to list
        // the group before the controls inside it; until then frame is null.
        QWidget* parent = *c.parent ? static_cast<QWidget*>(frame) : this;
        if (c.kind == design::Kind::Group) {
            frame = new QGroupBox(QString::fromUtf8(c.text), this);
            ui::applyDesign(frame, c);
        } else if (c.kind == design::Kind::Button) {
            ui::button(parent, c);
        } else {
            ui::label(parent, c);
        }
    }
    for (const design::Line& l : kelvaoptDesign().lines)
        new StraightLine(frame, l.name, l.x1, l.y1, l.x2, l.y2, l.colour, l.width);

    const std::span<const char* const> pickers = ColourOptions::buttons();
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        // The position in buttons() is taken as the Which value, so that list and the enumeration
        // must keep the same order.
        const auto which = ColourOptions::Which(i);
        connect(findChild<QPushButton*>(pickers[i]), &QPushButton::clicked, this, [this, which] { pick(which); });
    }
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, &KelvaOPT::confirm);
    connect(findChild<QPushButton*>("Command6"), &QPushButton::clicked, this, &KelvaOPT::cancel);

    ui::setTabOrder(this, kelvaoptDesign());
    ui::focusFirst(this, kelvaoptDesign());
}

void KelvaOPT::showSwatches()
{
    for (const ColourOptions::Swatch& swatch : ColourOptions::swatches()) {
        auto* label = findChild<QLabel*>(swatch.name);
        ui::setBackground(label, options.working(swatch.shows));
        label->setAccessibleName(QString::fromStdString(options.swatchName(swatch)));
    }
}

void KelvaOPT::pick(ColourOptions::Which which)
{
    options.pick(which, picker.pick(this, options.working(which)));
    // All swatches are refreshed, not just one, because a colour can appear in more than one: a
    // fill is also the outline from 100 sectors on.
    showSwatches();
}

void KelvaOPT::confirm()
{
    options.ok();
    accept();
}

void KelvaOPT::cancel()
{
    // Closing comes before the redraw. options.ok() has not run, so the settings still hold the
    // earlier colours for DrawDividedCircle.
    reject();
    // The figure the dialog covered is made whole again in the colours as they were.
    board.clear();
    DrawDividedCircle(board, settings);
}
