#include "model/dimensions.h"

#include "figure/sectorgeometry.h"
#include "figure/units.h"
#include "figure/zoom.h"
#include "model/design.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr Colour radiusGreen = 0x80FF80;
constexpr Colour circumferenceYellow = 0x00FFFF;

// Texts are 16 pixels high at the design's size, in a box a quarter higher than the glyphs.
constexpr double textSize = 240;
constexpr double boxHeight = 300;
constexpr double boxMargin = 60;
// The mark along the arcs: two arcs just outside them, a line two pixels wide.
constexpr double markInner = 45;
constexpr double markOuter = 60;
constexpr double markClearance = 30;
constexpr double arrowHead = 90;
// Room between a figure and what names it.
constexpr double gap = 60;
constexpr double boardWidth = zoom::designWidth * units::twipsPerPixel;

// The width a text needs at `size`: an ASCII character half an em, every other character one.
double textWidth(std::string_view utf8, double size)
{
    double ems = 0;
    for (const unsigned char c : utf8) {
        if (c < 0x80)
            ems += 0.5;
        else if (c >= 0xC0)
            ems += 1;
    }
    return ems * size + boxMargin;
}

Dimensions::Text centredText(double centreX, double top, Colour colour, std::string_view text)
{
    const double width = textWidth(text, textSize);
    return { { centreX - width / 2, top, width, boxHeight }, textSize, colour, text };
}

} // namespace

Dimensions Dimensions::of(BoardScene scene, const FigureSettings& settings)
{
    Dimensions d;
    if (scene == BoardScene::Rearranged || scene == BoardScene::RearrangedAndCircle)
        d.addRow(settings, scene == BoardScene::RearrangedAndCircle);
    if (scene == BoardScene::DividedCircle || scene == BoardScene::RearrangedAndCircle)
        d.addCircle(settings);
    return d;
}

void Dimensions::addCircle(const FigureSettings& s)
{
    const double cx = s.CenterX, cy = s.CenterY, r = s.Radius;
    const float theta = s.SectorAngle();
    const int h = upperHalfCount(s.SectorCount());
    // The radius at 3 o'clock, and its name outside the circle just below where it ends.
    lines.push_back({ cx, cy, cx + r, cy, radiusGreen });
    texts.push_back({ { cx + r + 45, cy + 150, textWidth(texts::text(texts::Text::RadiusLabel), textSize), boxHeight },
        textSize, radiusGreen, texts::text(texts::Text::RadiusLabel) });
    // The arcs of the upper half, from sector 0's first radius to the last upper sector's end.
    // Sector 0's start is +0.001 by the sector rule (no radius); the last upper end is negative.
    const float from = sectorStart(0, theta), to = -sectorEnd(h - 1, theta);
    for (const double out : { markInner, markOuter })
        arcs.push_back({ cx, cy, r + out, from, to, circumferenceYellow });
    texts.push_back(centredText(cx, cy - r - markOuter - gap - boxHeight, circumferenceYellow,
        texts::text(texts::Text::HalfCircumferenceLabel)));
}

void Dimensions::addRow(const FigureSettings& s, bool circleBeside)
{
    const double cy = s.CenterY, r = s.Radius;
    const float theta = s.SectorAngle();
    const int h = upperHalfCount(s.SectorCount());
    const double halfChord = r * std::sin(theta / 2.0f);
    // The top edge: the upper sectors' arcs, from the leftmost's end to the rightmost's.
    const double topLeft = UpSectorX(s, h - 1) - halfChord, topRight = UpSectorX(s, 0) + halfChord;
    // The row's left end: the leftmost upper sector or, for even N, the leftmost lower one.
    const double left = std::min(topLeft, DownSectorX(s, h) - halfChord);
    const double bottom = cy - lift(s) + r;
    const float up = upDirection(s);
    const double c = chord(s);
    for (const double out : { markInner, markOuter }) {
        // Where neighbouring arcs meet at an angle (few sectors), a mark just outside one arc would
        // reach into its neighbour: it ends where it comes within markClearance of the neighbour's arc.
        const double rho = r + out, reach = r + markClearance;
        const double cosine = (rho * rho + c * c - reach * reach) / (2 * rho * c);
        const float inset = cosine < 1 ? float(std::acos(cosine)) : 0.0f;
        for (int i = 0; i < h; ++i) {
            const float from = i > 0 ? std::max(-placedStart(up, theta), inset) : -placedStart(up, theta);
            const float to
                = i < h - 1 ? std::min(-placedEnd(up, theta), float(std::numbers::pi) - inset) : -placedEnd(up, theta);
            arcs.push_back({ double(UpSectorX(s, i)), cy, rho, from, to, circumferenceYellow });
        }
    }

    // The height, tip to arc, left of the row; its name beside the arrow's upper part.
    const double heightX = left - 75;
    addArrow(heightX, cy - r, heightX, cy, radiusGreen);
    const double radiusWidth = textWidth(texts::text(texts::Text::RadiusLabel), textSize);
    TextRect radiusBox { heightX - gap - radiusWidth, cy - r + 50, radiusWidth, boxHeight };
    // A longer name (a translation's) reaches further left, towards the circle beside the row: it
    // rises until its lower left corner lies outside the circle's outer mark.
    if (const double dx = radiusBox.left - s.CenterX, keep = r + markOuter; circleBeside && std::abs(dx) < keep)
        radiusBox.top = std::min(radiusBox.top, cy - std::sqrt(keep * keep - dx * dx) - boxHeight);
    texts.push_back({ radiusBox, textSize, radiusGreen, texts::text(texts::Text::RadiusLabel) });

    // The length, along the top edge above the mark, named above it.
    const double lengthY = cy - r - markOuter - 150;
    addArrow(topLeft, lengthY, topRight, lengthY, circumferenceYellow);
    const double middle = (topLeft + topRight) / 2;
    texts.push_back(centredText(
        middle, lengthY - gap - boxHeight, circumferenceYellow, texts::text(texts::Text::HalfCircumferenceLabel)));

    // The formula below the row (and below the circle when it stands beside), kept on the board.
    Text formula
        = centredText(middle, (circleBeside ? cy + r : bottom) + 150, White, texts::text(texts::Text::AreaFormula));
    formula.box.left = std::clamp(formula.box.left, gap, boardWidth - gap - formula.box.width);
    texts.push_back(formula);
}

void Dimensions::addArrow(double x1, double y1, double x2, double y2, Colour colour)
{
    lines.push_back({ x1, y1, x2, y2, colour });
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    // Each head: two strokes at 30 degrees to the shaft.
    const double along = arrowHead * std::cos(std::numbers::pi / 6), across = arrowHead / 2;
    for (const auto& [x, y, sign] : { std::tuple { x1, y1, 1.0 }, std::tuple { x2, y2, -1.0 } }) {
        const double bx = x + sign * ux * along, by = y + sign * uy * along;
        lines.push_back({ x, y, bx - uy * across, by + ux * across, colour });
        lines.push_back({ x, y, bx + uy * across, by - ux * across, colour });
    }
}

void Dimensions::paint(Surface& surface, bool black) const
{
    for (const Line& l : lines)
        surface.segment(l.x1, l.y1, l.x2, l.y2, black ? Black : l.colour);
    for (const Arc& a : arcs)
        surface.pie(a.x, a.y, a.radius, black ? Black : a.colour, a.start, a.end);
    for (const Text& t : texts)
        surface.text(t.box, t.size, black ? Black : t.colour, t.text);
}
