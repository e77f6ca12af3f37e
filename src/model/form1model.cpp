#include "model/form1model.h"

#include "animation/moves.h"
#include "figure/sectors.h"
#include "model/design.h"
#include "model/dimensions.h"

namespace {

constexpr int leftButton = 1;
constexpr int rightButton = 2;
constexpr int shiftBit = 1;

} // namespace

std::string moveModeCaption(MoveMode mode)
{
    return mode == MoveMode::Simple ? "簡易移動" : "通常移動";
}

Form1Model::Form1Model(FigureSettings& settings, Surface& board)
    : settings(settings)
    , board(board)
{
}

void Form1Model::created()
{
    mode = MoveMode::Normal;
    settings.SetColors();
}

void Form1Model::activated()
{
    redrawCircle();
}

bool Form1Model::beginMove()
{
    if (inMove)
        return false;
    inMove = true;
    show(BoardScene::Moving);
    return true;
}

void Form1Model::runMove(Pacer& pacer)
{
    if (!inMove)
        return;
    if (mode == MoveMode::Normal)
        RunNormalMove(settings, board, pacer);
    else
        RunSimpleMove(settings, board, pacer);
}

void Form1Model::moveShown()
{
    if (!inMove)
        return;
    inMove = false;
    show(BoardScene::Rearranged);
    drawDimensions();
}

void Form1Model::toggleMoveMode()
{
    mode = mode == MoveMode::Normal ? MoveMode::Simple : MoveMode::Normal;
}

void Form1Model::originalCircle()
{
    // The names move with the new circle beside the row: the old ones come off first.
    if (shown.dimensions)
        Dimensions::of(shown.scene, settings).erase(board);
    settings.SetColors();
    DrawDividedCircle(board, settings);
    const bool rowStands = shown.scene == BoardScene::Rearranged || shown.scene == BoardScene::RearrangedAndCircle;
    show(rowStands ? BoardScene::RearrangedAndCircle : BoardScene::DividedCircle, shown.writing);
    drawDimensions();
}

void Form1Model::toggleDimensions()
{
    dimensionsOn = !dimensionsOn;
    if (inMove)
        return;
    if (dimensionsOn) {
        drawDimensions();
        return;
    }
    if (!shown.dimensions)
        return;
    Dimensions::of(shown.scene, settings).erase(board);
    // The circle's radius is named on the circle itself: the circle is drawn again over it.
    if (shown.scene == BoardScene::DividedCircle || shown.scene == BoardScene::RearrangedAndCircle)
        DrawDividedCircle(board, settings);
    show(shown.scene, shown.writing);
}

void Form1Model::sectorCountChanged(int value)
{
    settings.setSectorCount(std::int16_t(value));
    settings.SetColors();
    redrawCircle();
}

void Form1Model::speedChanged(int value)
{
    settings.DelayCount = std::int16_t(value);
}

void Form1Model::clearBoard()
{
    board.clear();
    show(BoardScene::Empty);
}

void Form1Model::write(int buttons, double x, double y)
{
    if (buttons == leftButton) {
        board.setFillColour(White);
        board.circle(x, y, 50, White);
        if (!shown.writing)
            show(shown.scene, true);
    } else if (buttons == rightButton) {
        board.setFillColour(Black);
        board.circle(x, y, 60, Black);
    }
}

bool Form1Model::endsProgram(int keyCode, int shiftState)
{
    // Only the Shift bit counts: Ctrl+Shift+F2 and Alt+Shift+F2 end the program as well.
    return (shiftState & shiftBit) && keyCode == f2Key;
}

std::string Form1Model::sectorCountText() const
{
    return std::to_string(settings.SectorCount());
}

std::string Form1Model::description() const
{
    std::string text = describeBoard(shown);
    if (!shown.dimensions)
        return text;
    if (shown.scene == BoardScene::Rearranged || shown.scene == BoardScene::RearrangedAndCircle)
        text += "、" + std::string(design::rowDimensionsWords) + "、" + std::string(design::areaFormula);
    if (shown.scene == BoardScene::DividedCircle || shown.scene == BoardScene::RearrangedAndCircle)
        text += "、" + std::string(design::circleDimensionsWords);
    return text;
}

void Form1Model::show(BoardScene scene, bool writing)
{
    const bool named = dimensionsOn && !inMove && scene != BoardScene::Empty && scene != BoardScene::Moving;
    shown = { scene, settings.SectorCount(), settings.UpperLine, settings.LowerLine, settings.UpperFill,
        settings.LowerFill, writing, named };
}

void Form1Model::redrawCircle()
{
    board.clear();
    DrawDividedCircle(board, settings);
    show(BoardScene::DividedCircle);
    drawDimensions();
}

void Form1Model::drawDimensions()
{
    if (!dimensionsOn || inMove)
        return;
    Dimensions::of(shown.scene, settings).draw(board);
    show(shown.scene, shown.writing);
}
