// A board in a window of its own for the pacer's test under a real X server. The key "s" runs
// a paced normal move (N = 3, DelayCount 10000); every other key and every click on the board
// is written to standard output when it arrives, so the test sees where input lands.
#include "animation/moves.h"
#include "board/board.h"
#include "board/qtpacer.h"
#include "figure/figuresettings.h"
#include "figure/sectors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <cstdio>
#include <ctime>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    Probe(Board& board, FigureSettings& settings)
        : board(board)
        , settings(settings)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            say("click");
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_S && !moved) {
                moved = true;
                move();
            } else {
                say("key " + key->text());
            }
        }
        return false;
    }

private:
    void move()
    {
        say("start");
        QElapsedTimer wall;
        wall.start();
        const std::clock_t cpu = std::clock();
        pacer.start();
        RunNormalMove(settings, board, pacer);
        const double cpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
        say(QString("end %1 %2").arg(wall.elapsed()).arg(cpuMs));
    }

    Board& board;
    FigureSettings& settings;
    QtPacer pacer;
    bool moved = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FigureSettings settings;
    settings.assignStartValues();
    settings.SetColors();
    Board board;
    board.setWindowTitle("pacerprobe");
    board.setFocusPolicy(Qt::StrongFocus);
    board.resize(700, 400);
    Probe probe(board, settings);
    board.installEventFilter(&probe);
    board.show();
    board.clear();
    DrawDividedCircle(board, settings);
    say("ready");
    return app.exec();
}
