#pragma once

// Compares two drawings of the same thing made by different renderers, which differ only in
// antialiasing and in the exact placing of glyphs: both are blurred over 5 × 5 pixels, then
// compared grey level by grey level.

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace labtest {

struct ImageDifference {
    double meanAbsolute = 0;    // mean grey difference, 0 .. 255
    double differingShare = 0;  // share of pixels whose blurred grey differs by more than 32
};

inline std::vector<double> BlurredGrey(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    std::vector<double> grey(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) grey[y * w + x] = qGray(image.pixel(x, y));
    std::vector<double> blurred(grey.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            int n = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int xx = x + dx;
                    const int yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                    sum += grey[yy * w + xx];
                    ++n;
                }
            blurred[y * w + x] = sum / n;
        }
    return blurred;
}

// Images of different sizes differ entirely.
inline ImageDifference CompareDrawings(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return {255, 1};
    const std::vector<double> ga = BlurredGrey(a);
    const std::vector<double> gb = BlurredGrey(b);
    ImageDifference d;
    int differing = 0;
    for (std::size_t i = 0; i < ga.size(); ++i) {
        const double delta = std::abs(ga[i] - gb[i]);
        d.meanAbsolute += delta;
        differing += delta > 32;
    }
    d.meanAbsolute /= static_cast<double>(ga.size());
    d.differingShare = static_cast<double>(differing) / static_cast<double>(ga.size());
    return d;
}

// A drawing the same as another for the eye: under these bounds. Antialiasing and glyph
// placing stay near half the share bound; one line less, a moved frame or another graph go
// well over it.
inline bool LooksTheSame(const ImageDifference& d) {
    return d.meanAbsolute < 3 && d.differingShare < 0.009;
}

// The SVG file at svgPath rendered by rsvg-convert at its own size; a null image when the
// renderer is missing or fails.
inline QImage RenderWithRsvg(const QString& svgPath, const QString& pngPath) {
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("--background-color=white"),
                                                QStringLiteral("-o"), pngPath, svgPath});
    if (!rsvg.waitForFinished(60000) || rsvg.exitStatus() != QProcess::NormalExit ||
        rsvg.exitCode() != 0)
        return QImage();
    return QImage(pngPath);
}

}  // namespace labtest
