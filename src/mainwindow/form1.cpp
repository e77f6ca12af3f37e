#include "mainwindow/form1.h"

#include "animation/moves.h"
#include "board/board.h"
#include "dialogs/documentviewer.h"
#include "dialogs/gpriyn.h"
#include "dialogs/help1.h"
#include "dialogs/kaihatu.h"
#include "dialogs/kelvaopt.h"
#include "dialogs/mokuteki.h"
#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "figure/units.h"
#include "resources/pictures.h"
#include "widgets/uistyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr Colour lightCyan = 0xFFFF80;
constexpr Colour pink = 0xFF80FF;
constexpr Colour lightGreen = 0x80FF80;

// A label on the board lets the pointer through, so that writing with the mouse goes on over it.
QLabel* boardLabel(QWidget* board, const char* name, const QString& text, Colour background)
{
    QLabel* label = ui::label(board, name, text, background);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QScrollBar* makeScrollBar(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // A dragged thumb changes the value once, where it is dropped.
    bar->setTracking(false);
    // QScrollBar inverts its controls for the wheel, which also turns the left and right keys round.
    bar->setInvertedControls(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

} // namespace

Form1::Form1(FigureSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , settings(settings)
{
    setObjectName("Form1");
    setWindowTitle("算数「図解」　byR.Hollin");
    setWindowIcon(QPixmap::fromImage(pictures::programIcon()));
    boardWidget = new Board(this);
    boardWidget->setObjectName("board");
    setCentralWidget(boardWidget);
    model = std::make_unique<Form1Model>(settings, *boardWidget);
    createControls();
    createMenus();
    connectControls();
    connectMenus();
    ui::placeWindow(this, 30, 1830, 9510, 2760);
    created();
    qApp->installEventFilter(this);
}

void Form1::createControls()
{
    QWidget* b = boardWidget;
    Command1 = ui::button(b, "Command1", "スタート");
    ui::place(Command1, 240, 120, 1095, 495);
    Command3 = ui::button(b, "Command3", "もとの円");
    ui::place(Command3, 240, 720, 1095, 495);
    Label2 = boardLabel(b, "Label2", "等分数", lightCyan);
    ui::place(Label2, 2280, 120, 735, 255);
    Label1 = boardLabel(b, "Label1", "Label1", Black);
    ui::setTextColour(Label1, White);
    ui::place(Label1, 3360, 120, 375, 255);
    HScroll1 = makeScrollBar(b, "HScroll1", 3, 250);
    HScroll1->setValue(3);
    ui::place(HScroll1, 2280, 480, 1575, 270);
    Label3 = boardLabel(b, "Label3", QString(), Black);
    ui::setTextColour(Label3, pink);
    ui::place(Label3, 4800, 120, 975, 255);
    Command2 = ui::button(b, "Command2", "移動ﾓｰﾄﾞ変更");
    ui::place(Command2, 4560, 360, 1575, 390);
    Label19 = boardLabel(b, "Label19", "ｽﾋﾟｰﾄﾞ", lightCyan);
    ui::setTextColour(Label19, Black);
    ui::place(Label19, 7680, 120, 735, 255);
    Label21 = boardLabel(b, "Label21", "はやい", Black);
    ui::setTextColour(Label21, lightGreen);
    ui::place(Label21, 6480, 480, 735, 255);
    HScroll2 = makeScrollBar(b, "HScroll2", 0, 30000);
    ui::place(HScroll2, 7200, 480, 1575, 270);
    Label22 = boardLabel(b, "Label22", "おそい", Black);
    ui::setTextColour(Label22, lightGreen);
    ui::place(Label22, 8760, 480, 735, 255);

    // Screen readers read each scroll bar by its caption, with the labels beside it linked.
    HScroll1->setAccessibleName("等分数");
    HScroll1->setAccessibleDescription("円を何等分するか（3 から 250）");
    Label2->setBuddy(HScroll1);
    Label1->setBuddy(HScroll1);
    HScroll2->setAccessibleName("ｽﾋﾟｰﾄﾞ");
    HScroll2->setAccessibleDescription("左のはしがいちばんはやく、右へ行くほどおそい");
    Label19->setBuddy(HScroll2);
    Label21->setBuddy(HScroll2);
    Label22->setBuddy(HScroll2);

    setTabOrder(HScroll1, HScroll2);
    setTabOrder(HScroll2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    HScroll1->setFocus();
}

void Form1::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    // A leading separator is kept and drawn visibly (Fusion hides it under the menu frame).
    const QString visibleSeparator = "QMenu::separator { height: 1px; background: #808080; margin: 4px 6px; }";

    QMenu* file = bar->addMenu("ファイル(&F)");
    file->setObjectName("IDM_File");
    file->setSeparatorsCollapsible(false);
    file->setStyleSheet(visibleSeparator);
    file->addSeparator()->setObjectName("IDM_HSP1");
    QAction* syuryo = file->addAction("終了(&E)");
    syuryo->setObjectName("IDM_Syuryo");
    syuryo->setShortcut(QKeySequence("Ctrl+E"));

    bar->addAction("画面ｸﾘｱ(&G)")->setObjectName("IDM_GamenClr");
    bar->addAction("元図印刷(P)")->setObjectName("IDM_GPyn");
    bar->addAction("色の変更(&C)")->setObjectName("IDM_Option");

    QMenu* help = bar->addMenu("ﾍﾙﾌﾟ(&H)");
    help->setObjectName("IDM_Help");
    help->setSeparatorsCollapsible(false);
    help->setStyleSheet(visibleSeparator);
    help->addAction("注意(&A)")->setObjectName("IDM_Atention");
    help->addSeparator()->setObjectName("Sp");
    QAction* mokuteki = help->addAction("目的(&M)");
    mokuteki->setObjectName("IDM_Mokuteki");
    mokuteki->setShortcut(QKeySequence("Ctrl+M"));
    help->addAction("ﾌﾟﾛｸﾞﾗﾑについて(&V)")->setObjectName("IDM_QXKaihatu");
    help->addAction("私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ")->setObjectName("IDM_MYprg");
    help->addSeparator()->setObjectName("IDM_cp2");
    help->addAction("操作説明(&Q）")->setObjectName("IDM_Sousa");
    help->addAction("授業で(&J)")->setObjectName("IDM_Jugyo");
    help->addAction("配布など(&U)")->setObjectName("IDM_Haihu");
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
    auto onMenu = [this](const char* name, auto handler) {
        connect(findChild<QAction*>(name), &QAction::triggered, this, handler);
    };
    onMenu("IDM_Syuryo", &Form1::exitRequested);
    onMenu("IDM_GamenClr", [this] {
        model->clearBoard();
        showModel();
    });
    onMenu("IDM_GPyn", [this] { openModal(new GPriYN(settings, this)); });
    onMenu("IDM_Option", [this] { openModal(new KelvaOPT(settings, *boardWidget, *colourPicker, this)); });
    onMenu("IDM_Atention", [this] { openModal(new Help1(this)); });
    onMenu("IDM_Mokuteki", [this] { openModal(new Mokuteki(this)); });
    onMenu("IDM_QXKaihatu", [this] { openModal(new Kaihatu(showAboutViewer, this)); });
    auto onDocument = [&](const char* name, Document document) {
        onMenu(name, [this, document] { openModal(new DocumentViewer(document, this)); });
    };
    onDocument("IDM_MYprg", Document::MyPROG);
    onDocument("IDM_Sousa", Document::Sousa);
    onDocument("IDM_Jugyo", Document::Jugyo);
    onDocument("IDM_Haihu", Document::SaiHaihu);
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

void Form1::showModel()
{
    Label1->setText(QString::fromStdString(model->sectorCountText()));
    Label3->setText(QString::fromStdString(model->moveModeText()));
    boardWidget->setContent(model->content());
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
