#include "mainwindow/form1.h"

#include "board/board.h"
#include "dialogs/documentviewer.h"
#include "dialogs/gpriyn.h"
#include "dialogs/help1.h"
#include "dialogs/kaihatu.h"
#include "dialogs/kelvaopt.h"
#include "dialogs/mokuteki.h"
#include "figure/figuresettings.h"
#include "figure/units.h"
#include "resources/pictures.h"
#include "widgets/messagebox.h"
#include "widgets/uistyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>

namespace {

const design::Window& form1Design()
{
    return design::window("Form1");
}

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
    model = std::make_unique<Form1Model>(settings, *boardWidget);
    createControls();
    createMenus();
    connectControls();
    connectMenus();
    ui::placeWindow(this, form1Design().rect);
    created();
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

    // Screen readers read each scroll bar by its caption, with the labels beside it linked.
    Label2->setBuddy(HScroll1);
    Label1->setBuddy(HScroll1);
    Label19->setBuddy(HScroll2);
    Label21->setBuddy(HScroll2);
    Label22->setBuddy(HScroll2);

    ui::setTabOrder(this, form1Design());
    HScroll1->setFocus();
}

void Form1::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    // A leading separator is kept and drawn visibly (Fusion hides it under the menu frame).
    const QString visibleSeparator = "QMenu::separator { height: 1px; background: #808080; margin: 4px 6px; }";
    const std::span<const design::MenuEntry> menu = form1Design().menu;
    QMenu* submenu = nullptr;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const design::MenuEntry& entry = menu[i];
        const QString caption = QString::fromUtf8(entry.caption);
        // An entry of the bar followed by entries of level 1 opens them as its submenu.
        if (entry.level == 0 && i + 1 < menu.size() && menu[i + 1].level == 1) {
            submenu = bar->addMenu(caption);
            submenu->setObjectName(entry.name);
            submenu->setSeparatorsCollapsible(false);
            submenu->setStyleSheet(visibleSeparator);
            continue;
        }
        QAction* action = nullptr;
        if (entry.level == 0)
            action = bar->addAction(caption);
        else if (!*entry.caption)
            action = submenu->addSeparator();
        else
            action = submenu->addAction(caption);
        action->setObjectName(entry.name);
        action->setCheckable(entry.checkable);
        if (*entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
    }
}

void Form1::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &Form1::command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &Form1::toggleMoveMode);
    connect(Command3, &QPushButton::clicked, this, &Form1::originalCircle);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::sectorCountChanged);
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int value) { model->speedChanged(value); });
    connect(boardWidget, &Board::pointerMoved, this, &Form1::writeOnBoard);
}

void Form1::connectMenus()
{
    connect(findChild<QAction*>("IDM_GamenClr"), &QAction::triggered, this, [this] {
        model->clearBoard();
        showModel();
    });
    connect(findChild<QAction*>("IDM_Sunpou"), &QAction::triggered, this, &Form1::toggleDimensions);
    connect(findChild<QAction*>("IDM_GazouHozon"), &QAction::triggered, this, &Form1::savePicture);
    for (const design::MenuEntry& entry : form1Design().menu) {
        const std::string_view opens = entry.opens;
        if (opens.empty())
            continue;
        connect(findChild<QAction*>(entry.name), &QAction::triggered, this, [this, opens] { openWindow(opens); });
    }
}

void Form1::openWindow(std::string_view name)
{
    if (name == "Syuryo")
        emit exitRequested();
    else if (name == "GPriYN")
        openModal(new GPriYN(settings, this));
    else if (name == "KelvaOPT")
        openModal(new KelvaOPT(settings, *boardWidget, *colourPicker, this));
    else if (name == "help1")
        openModal(new Help1(this));
    else if (name == "Mokuteki")
        openModal(new Mokuteki(this));
    else if (name == "Kaihatu")
        openModal(new Kaihatu(showAboutViewer, this));
    else if (name == "MyPROG")
        openModal(new DocumentViewer(Document::MyPROG, this));
    else if (name == "Sousa")
        openModal(new DocumentViewer(Document::Sousa, this));
    else if (name == "Jugyo")
        openModal(new DocumentViewer(Document::Jugyo, this));
    else if (name == "SaiHaihu")
        openModal(new DocumentViewer(Document::SaiHaihu, this));
}

void Form1::openModal(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    activated();
}

void Form1::created()
{
    HScroll1->setValue(settings.SectorCount());
    HScroll2->setValue(settings.DelayCount);
    model->created();
    showModel();
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shownOnce) {
        shownOnce = true;
        activated();
    }
}

void Form1::command1Clicked()
{
    if (!model->beginMove())
        return;
    showModel();
    boardWidget->setBusy(true);
    pacer.start();
    model->runMove(pacer);
    boardWidget->setBusy(false);
    model->moveShown();
    showModel();
}

void Form1::activated()
{
    model->activated();
    showModel();
}

void Form1::sectorCountChanged(int value)
{
    model->sectorCountChanged(value);
    showModel();
}

void Form1::toggleMoveMode()
{
    model->toggleMoveMode();
    showModel();
}

void Form1::originalCircle()
{
    model->originalCircle();
    showModel();
}

void Form1::toggleDimensions()
{
    model->toggleDimensions();
    findChild<QAction*>("IDM_Sunpou")->setChecked(model->dimensionsShown());
    showModel();
}

void Form1::savePicture()
{
    // What the board shows now: the dialog does not redraw it.
    const QImage picture = boardWidget->picture();
    QString path = saveDialog->chooseFile(this, picturesFolder() + '/' + text(design::pictureFileName));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".png";
    if (QFileInfo::exists(path) && !saveDialog->confirmReplace(this, path))
        return;
    // Written beside the old file and renamed over it at the end, so a failure leaves it whole.
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = text(design::saveFolderNotWritable);
    else if (!picture.save(&file, "PNG") || !file.commit())
        reason = text(design::saveWriteFailed);
    if (reason.isEmpty())
        return;
    MessageBox& box = messageBox ? *messageBox : platformMessageBox();
    box.tell(this, text(design::saveFailed) + '\n' + QDir::toNativeSeparators(path) + '\n' + reason);
}

void Form1::showModel()
{
    Label1->setText(QString::fromStdString(model->sectorCountText()));
    Label3->setText(QString::fromStdString(model->moveModeText()));
    boardWidget->setContent(model->content(), QString::fromStdString(model->description()));
}

void Form1::writeOnBoard(Qt::MouseButtons buttons, QPointF twips)
{
    // A drag that started on the board still reports moves over the controls; those write nothing.
    const QPoint pixel(units::toPixels(twips.x()), units::toPixels(twips.y()));
    for (const QWidget* control : boardWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && control->geometry().contains(pixel))
            return;
    model->write(int(buttons.toInt()), twips.x(), twips.y());
    showModel();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget())
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int shiftState = (key->modifiers() & Qt::ShiftModifier ? 1 : 0)
        | (key->modifiers() & Qt::ControlModifier ? 2 : 0) | (key->modifiers() & Qt::AltModifier ? 4 : 0);
    const int keyCode = key->key() == Qt::Key_F2 ? Form1Model::f2Key : 0;
    if (Form1Model::endsProgram(keyCode, shiftState)) {
        endProgram();
        return true;
    }
    return false;
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram();
}

void Form1::endProgram()
{
    QCoreApplication::exit(0);
}
