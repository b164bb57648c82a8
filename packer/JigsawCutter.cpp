#include "packer/JigsawCutter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/core/types/PuzzleLayouts.h"

namespace packer {

namespace {

using puzzlelayout::Layout;
using puzzlelayout::Slot;

// The grid of a layout in picture pixels (y down), and how far its knobs reach on each axis.
struct Grid {
    Layout layout;
    double cellW = 0, cellH = 0;
    double tabX = 0, tabY = 0;  // reach of knobs across vertical and horizontal edges

    int ColumnOf(const Slot& s) const {
        return std::clamp(static_cast<int>((s.x + s.w / 2) / cellW), 0, layout.columns - 1);
    }
    int RowOf(const Slot& s) const {
        return std::clamp(static_cast<int>((-s.y + s.h / 2) / cellH), 0, layout.rows - 1);
    }
    // How far the slot's image reaches past its cell's left, right, top and bottom sides.
    double Reach(const Slot& s, int side) const {
        const int c = ColumnOf(s), r = RowOf(s);
        switch (side) {
            case 0:
                return c * cellW - s.x;
            case 1:
                return s.x + s.w - (c + 1) * cellW;
            case 2:
                return r * cellH + s.y;
            default:
                return (-s.y + s.h) - (r + 1) * cellH;
        }
    }
};

Grid MakeGrid(int pieces) {
    Grid g;
    g.layout = puzzlelayout::ForPieces(pieces);
    g.cellW = puzzlelayout::kBoardWidth / g.layout.columns;
    g.cellH = puzzlelayout::kBoardHeight / g.layout.rows;
    // A knob reaches as far as the shortest image with a knob passes its cell, so that no knob's
    // tip is cut off; an inner side without a knob only overlaps by a unit or two.
    g.tabX = g.cellW;
    g.tabY = g.cellH;
    const double knob = 10.0;
    for (int i = 0; i < g.layout.count; ++i) {
        const Slot& s = g.layout.slots[i];
        for (int side = 0; side < 4; ++side) {
            const double reach = g.Reach(s, side);
            double& tab = side < 2 ? g.tabX : g.tabY;
            if (reach > knob) tab = std::min(tab, reach);
        }
    }
    return g;
}

// One side of a piece from a to b (clockwise round the piece). bump +1 puts a knob out of the
// piece, -1 a socket into it, 0 keeps the side straight. The curve is symmetric about the side's
// middle, so a knob and the socket it fits are drawn by the same points.
void Side(cairo_t* cr, double ax, double ay, double bx, double by, int bump, double reach) {
    if (bump == 0) {
        cairo_line_to(cr, bx, by);
        return;
    }
    const double length = std::hypot(bx - ax, by - ay);
    const double dx = (bx - ax) / length, dy = (by - ay) / length;
    const double nx = dy * bump, ny = -dx * bump;  // out of the piece for a knob
    const double depth = reach - 1.5;
    const double radius = std::min(depth * 0.5, length * 0.2);
    const double headAt = depth - radius;
    const double neck = radius * 0.55;
    const double mid = length / 2;
    auto at = [&](double u, double v, double& x, double& y) {
        x = ax + dx * u + nx * v;
        y = ay + dy * u + ny * v;
    };
    double x, y, c1x, c1y, c2x, c2y;
    at(mid - neck, 0, x, y);
    cairo_line_to(cr, x, y);
    at(mid - neck, headAt * 0.55, c1x, c1y);
    at(mid - radius, headAt * 0.35, c2x, c2y);
    at(mid - radius, headAt, x, y);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x, y);
    // The round head, from its one side over the top to the other, as two quarter curves.
    const double k = 0.5523 * radius;
    double cx, cy;
    at(mid - radius, headAt + k, c1x, c1y);
    at(mid - k, headAt + radius, c2x, c2y);
    at(mid, headAt + radius, cx, cy);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, cx, cy);
    at(mid + k, headAt + radius, c1x, c1y);
    at(mid + radius, headAt + k, c2x, c2y);
    at(mid + radius, headAt, x, y);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x, y);
    at(mid + radius, headAt * 0.35, c1x, c1y);
    at(mid + neck, headAt * 0.55, c2x, c2y);
    at(mid + neck, 0, x, y);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x, y);
    cairo_line_to(cr, bx, by);
}

// Knob (+1), socket (-1) or border (0) on each side: left, right, top, bottom.
void Bumps(const Grid& g, const Slot& s, int out[4]) {
    const int c = g.ColumnOf(s), r = g.RowOf(s);
    const double reach[4] = {g.Reach(s, 0), g.Reach(s, 1), g.Reach(s, 2), g.Reach(s, 3)};
    const bool border[4] = {c == 0, c == g.layout.columns - 1, r == 0, r == g.layout.rows - 1};
    const double tab[4] = {g.tabX, g.tabX, g.tabY, g.tabY};
    for (int side = 0; side < 4; ++side) out[side] = border[side] ? 0 : reach[side] > tab[side] / 2 ? 1 : -1;
}

void Outline(cairo_t* cr, const Grid& g, const Slot& s) {
    int bumps[4];
    Bumps(g, s, bumps);
    const double left = g.ColumnOf(s) * g.cellW, right = left + g.cellW;
    const double top = g.RowOf(s) * g.cellH, bottom = top + g.cellH;
    cairo_new_path(cr);
    cairo_move_to(cr, left, top);
    Side(cr, left, top, right, top, bumps[2], g.tabY);
    Side(cr, right, top, right, bottom, bumps[1], g.tabX);
    Side(cr, right, bottom, left, bottom, bumps[3], g.tabY);
    Side(cr, left, bottom, left, top, bumps[0], g.tabX);
    cairo_close_path(cr);
}

}  // namespace

bool JigsawCutter::Knows(int pieces) { return puzzlelayout::ForPieces(pieces).count > 0; }

Image JigsawCutter::Cut(const Image& board, int pieces, int index, double scale) {
    const Grid grid = MakeGrid(pieces);
    const Slot& slot = grid.layout.slots[index];
    const int width = static_cast<int>(std::lround(slot.w * scale)), height = static_cast<int>(std::lround(slot.h * scale));

    // The board picture as a cairo surface (both are premultiplied ARGB32 in native order).
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, board.Width(), board.Height());
    cairo_surface_flush(source);
    unsigned char* data = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
            const std::uint32_t pixel = board.At(x, y);
            std::memcpy(data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, &pixel, 4);
        }
    cairo_surface_mark_dirty(source);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -slot.x, slot.y);  // board units (y up) to the piece's pixels (y down)
    Outline(cr, grid, slot);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    // The bevel: a warm dark rim all round, and light along the top-left edges.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.33, 0.19, 0.08, 0.55);
    cairo_set_line_width(cr, 5.0);
    cairo_stroke(cr);
    // The path is kept in pixels when made, so the light rim is drawn from a shifted outline.
    cairo_translate(cr, 2.0, 2.0);
    Outline(cr, grid, slot);
    cairo_set_source_rgba(cr, 1.0, 0.97, 0.88, 0.5);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    Image piece(width, height);
    const unsigned char* out = cairo_image_surface_get_data(surface);
    const int outStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, out + static_cast<size_t>(y) * outStride + static_cast<size_t>(x) * 4, 4);
            piece.Set(x, y, pixel);
        }
    cairo_surface_destroy(surface);
    cairo_surface_destroy(source);
    return piece;
}

}  // namespace packer
