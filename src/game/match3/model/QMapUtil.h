#pragma once

#include <algorithm>
#include <vector>

// A width x height grid of one value per cell, for the board's side tables (drop state, weights,
// element references). Reads outside the grid give the value it was made with and writes there are
// dropped, so callers may probe neighbours of edge cells without testing first.
template <typename T>
class QMapUtil {
public:
    QMapUtil(int w, int h, T initValue)
        : _width(w < 0 ? 0 : w), _height(h < 0 ? 0 : h), _initValue(initValue),
          _cells(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), initValue) {}

    // Every slot takes v; the value for outside positions stays the one given at construction.
    void Clear(const T& v) { std::fill(_cells.begin(), _cells.end(), v); }

    bool IsInMap(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
    T Get(int x, int y) const { return IsInMap(x, y) ? _cells[Index(x, y)] : _initValue; }
    void Set(int x, int y, const T& v) {
        if (IsInMap(x, y)) _cells[Index(x, y)] = v;
    }

    int width() const { return _width; }
    int height() const { return _height; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y);
    }

    int _width;
    int _height;
    T _initValue;
    std::vector<T> _cells;  // addressed [x, y], column by column
};
