// Renders one SVG drawing into square PNG files of the given sizes, laid out as an icon theme
// expects them: OUTDIR/<size>x<size>/CONTEXT/<name>.png.
//
//     lab_svg_to_png fr.vexlab.vex.svg out apps 16 32 48

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an entry, so five entries mean at least one size. Status 2 marks
    // a bad command line, 1 a drawing or file that fails.
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: lab_svg_to_png IN.svg OUTDIR CONTEXT SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG drawing\n", qPrintable(args[1]));
        return 1;
    }
    // Only the last suffix is dropped: fr.vexlab.vex.svg becomes fr.vexlab.vex.png.
    const QString name = QFileInfo(args[1]).completeBaseName() + QStringLiteral(".png");
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        // Sizes are checked as they are reached, so files for earlier sizes stay on disk when a
        // later one is refused.
        if (!ok || size <= 0) {
            std::fprintf(stderr, "%s: not a size\n", qPrintable(args[i]));
            return 2;
        }
        // One arg(size) fills both %2 places: size 16 under out and apps gives out/16x16/apps.
        const QString dir = QStringLiteral("%1/%2x%2/%3").arg(args[2]).arg(size).arg(args[3]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!QDir().mkpath(dir) || !image.save(dir + QLatin1Char('/') + name, "PNG")) {
            std::fprintf(stderr, "%s/%s: cannot be written\n", qPrintable(dir), qPrintable(name));
            return 1;
        }
    }
    return 0;
}
