// Sections: reading a large profile drawing (about 5 MB, 20,000 entities, as a
// CAD program writes them: subclass markers, full-precision coordinates) and
// the properties of a profile with 2,000 edges, half of them arcs.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "drawing_section.h"
#include "section_properties.h"

using namespace zantrel::section;

namespace {

constexpr double kPi = 3.141592653589793;

// General format with 17 significant digits, enough to read back the same double, so each
// coordinate is as long as a full-precision export.
std::string Number(double v) {
    std::array<char, 32> buffer{};
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::general, 17);
    return std::string(buffer.data(), r.ptr);
}

void AddLine(std::string& dxf, int& handle, double x0, double y0, double x1, double y1) {
    char h[16];
    // Handles are written in hexadecimal and incremented before use, so the first entity gets
    // 0x101.
    const auto r = std::to_chars(h, h + sizeof h, ++handle, 16);
    // Each LINE carries a handle, owner, layer PROFILE, linetype, colour, lineweight, subclass
    // markers and a normal; only layer PROFILE matches the reader's filter in ReadLargeDrawing.
    dxf += "  0\nLINE\n  5\n" + std::string(h, r.ptr) +
           "\n330\n1F\n100\nAcDbEntity\n  8\nPROFILE\n  6\nContinuous\n 62\n     7\n370\n    -1\n100\nAcDbLine\n 10\n" +
           Number(x0) + "\n 20\n" + Number(y0) + "\n 30\n0.0\n 11\n" + Number(x1) + "\n 21\n" + Number(y1) +
           "\n 31\n0.0\n 39\n0.0\n210\n0.0\n220\n0.0\n230\n1.0\n";
}

// A ring of n lines round (cx, cy), radius r, slightly wavy so no two are alike.
void AddRing(std::string& dxf, int& handle, double cx, double cy, double r, int n) {
    auto point = [&](int i, double& x, double& y) {
        const double a = 2 * kPi * i / n;
        // The radius wavers by 1% with seven waves per turn, so neighbouring lines differ in
        // length and direction.
        const double rr = r * (1 + 0.01 * std::sin(7 * a));
        x = cx + rr * std::cos(a);
        y = cy + rr * std::sin(a);
    };
    double x0, y0, x1, y1;
    for (int i = 0; i < n; ++i) {
        point(i, x0, y0);
        // (i + 1) % n joins the last point back to point 0, closing the ring.
        point((i + 1) % n, x1, y1);
        AddLine(dxf, handle, x0, y0, x1, y1);
    }
}

const std::string& LargeDrawing() {
    // Built once on the first call and shared by every iteration: 12,000 outline lines plus 8 ×
    // 1,000 chamber lines make the 20,000 entities.
    static const std::string dxf = [] {
        std::string text =
            "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n     4\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
        int handle = 0x100;
        AddRing(text, handle, 0, 0, 200, 12000);  // the outline
        for (int k = 0; k < 8; ++k)               // eight chambers
            AddRing(text, handle, 110 * std::cos(2 * kPi * k / 8), 110 * std::sin(2 * kPi * k / 8), 40, 1000);
        return text + "  0\nENDSEC\n  0\nEOF\n";
    }();
    return dxf;
}

void ReadLargeDrawing(benchmark::State& state) {
    const std::string& dxf = LargeDrawing();
    for (auto _ : state) {
        TSection s = SectionFromDxf(dxf, {"PROFILE"});
        benchmark::DoNotOptimize(s);
    }
    // Size in millions of bytes; the bytes-processed figure multiplies the same size by the
    // iteration count.
    state.counters["MB"] = static_cast<double>(dxf.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(dxf.size()));
}
BENCHMARK(ReadLargeDrawing)->Unit(benchmark::kMillisecond);

void PropertiesOf2000Edges(benchmark::State& state) {
    TSection s;
    TLoop loop;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        // Radius 100, wavering by 5% with nine waves per turn.
        const double r = 100 * (1 + 0.05 * std::sin(9 * a));
        // Even vertices get a third value of 0.02 and odd ones 0, so 1,000 vertices carry each
        // value.
        loop.vertices.push_back({r * std::cos(a), r * std::sin(a), i % 2 == 0 ? 0.02 : 0.0});
    }
    s.loops.push_back(loop);
    for (auto _ : state) {
        TSectionProperties p = ComputeSectionProperties(s);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(PropertiesOf2000Edges)->Unit(benchmark::kMicrosecond);

}  // namespace
