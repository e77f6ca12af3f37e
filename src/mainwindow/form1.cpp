/*
 * Builds the main window from the design's "Form1" entry and joins its widgets to the model. A
 * click, a scroll bar or the pointer calls the model; the model's changed callback runs showModel,
 * which reads one view and copies it into the labels, scroll bars, menu checks and board. Widgets
 * and actions are found by their design names, so those names tie the table, the view and this
 * window together. The constructor needs its order: board, model, controls, menus, connections,
 * then created(). Dialogs run modally through openModal, which redraws the board afterwards.
 */
#include "mainwindow/form1.h"

#include "board/board.h"
#include "dialogs/documentviewer.h"
#include "dialogs/gpriyn.h"
#include "dialogs/help1.h"
#include "dialogs/kaihatu.h"
#include "dialogs/kelvaopt.h"
#include "dialogs/mokuteki.h"
#include "figure/figuresettings.h"
#include "resources/pictures.h"
#include "widgets/messagebox.h"
#include "widgets/uistyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>

namespace {

const design::Window& form1Design()
{
    return design::window("Form1");
}

// The size is passed along because a string_view need not end in a null character.
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A label on the board lets the pointer through, so that writing with the mouse goes on over it.
QLabel* boardLabel(QWidget* board, const char* name)
{
    QLabel* label = ui::label(board, design::control(form1Design(), name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A menu entry's action: named as the design names it, with its shortcut.
void nameAction(QAction* action, const design::MenuEntry& entry)
{
    action->setObjectName(entry.name);
    action->setCheckable(entry.checkable);
    // An empty string means no shortcut. The first character is read, so the pointer itself must
    // not be null.
    if (*entry.shortcut)
        action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
}

// Sets up a horizontal bar from the range in the design. A new QScrollBar stands at 0, so the
// range 3 to 250 moves HScroll1 to 3 at once; the model does not hear of it, because
// connectControls runs later.
QScrollBar* makeScrollBar(QWidget* parent, const char* name)
{
    const design::Control& design = design::control(form1Design(), name);
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(design.range.minimum, design.range.maximum);
    bar->setSingleStep(design.range.smallStep);
    bar->setPageStep(design.range.largeStep);
    // A dragged thumb changes the value once, where it is dropped.
    bar->setTracking(false);
    // QScrollBar inverts its controls for the wheel, which also turns the left and right keys round.
    bar->setInvertedControls(false);
    // A QScrollBar takes no focus by default, so without this neither Tab nor a click would bring
    // the arrow keys to it.
    bar->setFocusPolicy(Qt::StrongFocus);
    ui::applyDesign(bar, design);
    return bar;
}

} // namespace

Form1::Form1(FigureSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , settings(settings)
{
    // The board is the black background; the window's own palette stays the menu bar's.
    setObjectName(form1Design().name);
    setWindowTitle(QString::fromUtf8(form1Design().caption));
    setWindowIcon(QPixmap::fromImage(pictures::programIcon()));
    boardWidget = new Board(this);
    boardWidget->setObjectName("board");
    setCentralWidget(boardWidget);
    // The model keeps working on the board, which is a child of the window. As a member, the model
    // is destroyed before the base class deletes the children, so it never outlives its board.
    model = std::make_unique<Form1Model>(settings, *boardWidget);
    model->setChanged([this] { showModel(); });
    createControls();
    createMenus();
    connectControls();
    connectMenus();
    ui::placeWindow(this, form1Design().rect);
    // Comes after the controls and menus, since a change the model reports from here on ends in
    // showModel, which uses the widgets it finds by name without testing for null.
    created();
    // Installed on the application, not on this window, because a filter on the window would miss
    // the keys sent to its child controls. Qt drops the filter when the window is destroyed.
    qApp->installEventFilter(this);
}

void Form1::createControls()
{
    QWidget* b = boardWidget;
    auto button = [&](const char* name) { return ui::button(b, design::control(form1Design(), name)); };
    Command1 = button("Command1");
    Command3 = button("Command3");
    Label2 = boardLabel(b, "Label2");
    Label1 = boardLabel(b, "Label1");
    HScroll1 = makeScrollBar(b, "HScroll1");
    Label3 = boardLabel(b, "Label3");
    Command2 = button("Command2");
    Label19 = boardLabel(b, "Label19");
    Label21 = boardLabel(b, "Label21");
    HScroll2 = makeScrollBar(b, "HScroll2");
    Label22 = boardLabel(b, "Label22");

    // Label2 and Label1 name HScroll1 as their buddy but are created before it, so the links wait
    // until all the controls exist.
    ui::linkBuddies(b, form1Design());
    ui::setTabOrder(this, form1Design());
    ui::focusFirst(this, form1Design());
}

// Turns the design's flat menu into menus. A title without items, such as IDM_GamenClr, becomes an
// action directly on the bar; one with items becomes a submenu. The object names given here are
// what connectMenus and showModel search for.
void Form1::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    // A leading separator is kept and drawn visibly (Fusion hides it under the menu frame).
    const QString visibleSeparator = "QMenu::separator { height: 1px; background: #808080; margin: 4px 6px; }";
    for (const design::MenuTitle& title : design::menuBar(form1Design())) {
        const QString caption = QString::fromUtf8(title.entry->caption);
        if (title.items.empty()) {
            nameAction(bar->addAction(caption), *title.entry);
            continue;
        }
        QMenu* submenu = bar->addMenu(caption);
        submenu->setObjectName(title.entry->name);
        submenu->setSeparatorsCollapsible(false);
        submenu->setStyleSheet(visibleSeparator);
        // An entry without a caption becomes a separator, and still gets its name like the others.
        for (const design::MenuEntry& entry : title.items)
            nameAction(
                *entry.caption ? submenu->addAction(QString::fromUtf8(entry.caption)) : submenu->addSeparator(), entry);
    }
}

void Form1::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &Form1::command1Clicked);
    connect(Command2, &QPushButton::clicked, this, [this] { model->toggleMoveMode(); });
    connect(Command3, &QPushButton::clicked, this, [this] { model->originalCircle(); });
    // setValue in showModel also arrives here when it changes the value, just as a user's scroll
    // does. Setting the value the bar already has emits nothing, which ends the round trip.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) { model->sectorCountChanged(value); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int value) { model->speedChanged(value); });
    connect(boardWidget, &Board::pointerMoved, this, &Form1::writeOnBoard);
}

void Form1::connectMenus()
{
    for (const design::MenuEntry& entry : form1Design().menu) {
        // Null for a title with a submenu, such as IDM_File, because its name went to the QMenu
        // and not to an action. Such a title must therefore have the command None.
        QAction* action = findChild<QAction*>(entry.name);
        switch (entry.command) {
        case design::Command::ClearBoard:
            connect(action, &QAction::triggered, this, [this] { model->clearBoard(); });
            break;
        case design::Command::AskToEnd:
            connect(action, &QAction::triggered, this, &Form1::exitRequested);
            break;
        case design::Command::ToggleDimensions:
            connect(action, &QAction::triggered, this, [this] { model->toggleDimensions(); });
            break;
        case design::Command::SavePicture:
            connect(action, &QAction::triggered, this, &Form1::savePicture);
            break;
        case design::Command::Open:
            // Every window the menu opens has its one class (or is a document's viewer), or the
            // program stops here, at its start, naming it.
            connect(action, &QAction::triggered, this, [this, make = windowMaker(entry.opens)] { openModal(make()); });
            break;
        case design::Command::None:
            break;
        }
    }
}

// Finds how to make a window, without making it yet. A design with a document file, such as
// "Sousa", gets the common viewer; another, such as "Mokuteki", must match one class in the list.
// The lambdas read colourPicker when the window opens, so a picker set after construction is still
// used.
std::function<QDialog*()> Form1::windowMaker(std::string_view name)
{
    // Each window class by the design's window it realises, with what it is made of beyond its design.
    const std::pair<std::string_view, std::function<QDialog*()>> makers[] = {
        { GPriYN::realises, [this] { return new GPriYN(settings, this); } },
        { KelvaOPT::realises, [this] { return new KelvaOPT(settings, *boardWidget, *colourPicker, this); } },
        { Help1::realises, [this] { return new Help1(this); } },
        { Mokuteki::realises, [this] { return new Mokuteki(this); } },
        { Kaihatu::realises, [this] { return new Kaihatu(showAboutViewer, this); } },
    };
    const design::Window& window = design::window(name);
    // The lambda keeps a reference to the table's entry, which stays in place until the program
    // ends.
    if (*window.fileName)
        return [this, &window] { return new DocumentViewer(window, this); };
    const auto realised = [&](const auto& maker) { return maker.first == name; };
    // Refuses a count of two as well as none, so two classes claiming one window are noticed too.
    if (std::count_if(std::begin(makers), std::end(makers), realised) != 1) {
        std::fprintf(stderr, "No one window class realises \"%.*s\".\n", int(name.size()), name.data());
        std::abort();
    }
    return std::find_if(std::begin(makers), std::end(makers), realised)->second;
}

// Takes ownership: the dialog must come from new, and it is gone when exec returns, so nothing may
// touch the pointer after that.
void Form1::openModal(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    activated();
}

void Form1::created()
{
    model->created();
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events also come when a minimised window is restored. Without the flag, that would wipe
    // what is on the board.
    if (!shownOnce) {
        shownOnce = true;
        activated();
    }
}

void Form1::command1Clicked()
{
    // When the model declines the move, neither the pacer nor the move is started.
    if (!model->beginMove())
        return;
    pacer.start();
    model->runMove(pacer);
    model->moveShown();
}

void Form1::activated()
{
    model->activated();
}

void Form1::savePicture()
{
    // What the board shows now: the dialog does not redraw it.
    const QImage picture = boardWidget->picture();
    QString path
        = saveDialog->chooseFile(this, picturesFolder() + '/' + text(texts::text(texts::Text::PictureFileName)));
    if (path.isEmpty())
        return;
    // "circle" becomes "circle.png", while "circle.txt" keeps its name and still receives PNG
    // data, since the format is given to save directly.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".png";
    // Asked after the suffix is added, because the file to be replaced may differ from the name
    // that was chosen.
    if (QFileInfo::exists(path) && !saveDialog->confirmReplace(this, path))
        return;
    // Written beside the old file and renamed over it at the end, so a failure leaves it whole.
    QSaveFile file(path);
    // Stays empty on success. If encoding fails, commit is skipped and QSaveFile throws its
    // temporary file away.
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = text(texts::text(texts::Text::SaveFolderNotWritable));
    else if (!picture.save(&file, "PNG") || !file.commit())
        reason = text(texts::text(texts::Text::SaveWriteFailed));
    if (reason.isEmpty())
        return;
    MessageBox& box = messageBox ? *messageBox : platformMessageBox();
    box.tell(this, text(texts::text(texts::Text::SaveFailed)) + '\n' + QDir::toNativeSeparators(path) + '\n' + reason);
}

void Form1::showModel()
{
    const Form1View view = model->view();
    // Names in the view must be those of existing widgets: the result of findChild is used without
    // a test.
    for (const auto& [name, shown] : view.texts)
        boardWidget->findChild<QLabel*>(QString::fromStdString(name))->setText(QString::fromStdString(shown));
    for (const auto& [name, value] : view.values)
        boardWidget->findChild<QScrollBar*>(QString::fromStdString(name))->setValue(value);
    // setChecked emits toggled but not triggered, so this does not call toggleDimensions again.
    for (const auto& [name, checked] : view.checked)
        findChild<QAction*>(QString::fromStdString(name))->setChecked(checked);
    // A move's end is announced after the board reads as idle again, its start once it is busy.
    if (!view.moving)
        boardWidget->setBusy(false);
    boardWidget->setContent(view.content, QString::fromStdString(view.description));
    if (view.moving)
        boardWidget->setBusy(true);
}

// Passes the held buttons as Qt's bits: left is 1, right is 2, both together are 3.
void Form1::writeOnBoard(Qt::MouseButtons buttons, QPointF twips)
{
    model->pointerMoved(int(buttons.toInt()), twips.x(), twips.y());
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget())
        return false;
    // Qt first delivers a key press to the native QWindow, which is no QWidget; the cast skips
    // that one, so the key is handled at the widget.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The key's name is made without its modifiers, which go separately. toString gives the
    // portable form, such as "End", in every language.
    const Qt::KeyboardModifiers held = key->modifiers();
    if (Form1Model::endsProgram(QKeySequence(key->key()).toString().toStdString(), held & Qt::ShiftModifier,
            held & Qt::ControlModifier, held & Qt::AltModifier)) {
        endProgram();
        return true;
    }
    return false;
}

// Closing the window ends the program without the question that exitRequested leads to.
void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram();
}

void Form1::endProgram()
{
    QCoreApplication::exit(0);
}
