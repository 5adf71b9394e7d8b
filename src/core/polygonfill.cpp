#include "polygonfill.h"

#include <algorithm>
#include <cstdint>

namespace turtlecore {

namespace {

// Crossings take products of two 33-bit differences.
__extension__ typedef __int128 Wide;

// An edge that rows cross: from row `top` to the row before `bottom`, running from `from` to
// `to` whichever way it was traced.
struct Edge
{
    std::int64_t top = 0;
    std::int64_t bottom = 0;
    Pixel from;
    Pixel to;
};

Wide ceilDiv(Wide numerator, Wide denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator;
    if (numerator % denominator > 0)
        ++quotient;
    return quotient;
}

// The first pixel of row `y` whose centre lies at or right of the edge, held within one past
// either end of the clip so that it fits and keeps its order.
std::int64_t firstRightOf(const Edge &edge, std::int64_t y, const PixelBox &clip)
{
    const Wide dy = Wide(edge.to.y) - edge.from.y;
    const Wide dx = Wide(edge.to.x) - edge.from.x;
    const Wide x = ceilDiv(Wide(edge.from.x) * dy + (y - edge.from.y) * dx, dy);
    return std::int64_t(std::clamp<Wide>(x, Wide(clip.left), Wide(clip.right) + 1));
}

std::vector<Edge> crossedEdges(std::span<const Pixel> vertices)
{
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Pixel from = vertices[i];
        const Pixel to = vertices[(i + 1) % vertices.size()];
        // No row crosses a level edge: the edges beside it bound the rows on either side.
        if (from.y != to.y)
            edges.push_back({std::min(from.y, to.y), std::max(from.y, to.y), from, to});
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge &a, const Edge &b) { return a.top < b.top; });
    return edges;
}

// Even-odd: the pixels from each crossing up to the next, every other pair.
void addRow(std::int64_t y, std::vector<std::int64_t> &crossings, std::vector<Span> &spans)
{
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        if (crossings[i] < crossings[i + 1])
            spans.push_back(
                {std::int32_t(y), std::int32_t(crossings[i]), std::int32_t(crossings[i + 1] - 1)});
}

} // namespace

std::vector<Span> polygonSpans(std::span<const Pixel> vertices, PixelBox clip)
{
    std::vector<Span> spans;
    if (vertices.size() < 3 || clip.left > clip.right || clip.top > clip.bottom)
        return spans;
    const std::vector<Edge> edges = crossedEdges(vertices);
    if (edges.empty())
        return spans;
    std::int64_t bottom = clip.top;
    for (const Edge &edge : edges)
        bottom = std::max(bottom, edge.bottom);
    // Active edges are those the row crosses: added as the rows reach their tops, dropped as
    // they pass their bottoms, so a long shape costs its rows times the edges each meets.
    std::vector<const Edge *> active;
    std::vector<std::int64_t> crossings;
    std::size_t next = 0;
    const std::int64_t first = std::max<std::int64_t>(clip.top, edges.front().top);
    const std::int64_t last = std::min<std::int64_t>(clip.bottom, bottom - 1);
    for (std::int64_t y = first; y <= last; ++y) {
        for (; next < edges.size() && edges[next].top <= y; ++next)
            active.push_back(&edges[next]);
        std::erase_if(active, [y](const Edge *edge) { return edge->bottom <= y; });
        crossings.clear();
        for (const Edge *edge : active)
            crossings.push_back(firstRightOf(*edge, y, clip));
        addRow(y, crossings, spans);
    }
    return spans;
}

} // namespace turtlecore
