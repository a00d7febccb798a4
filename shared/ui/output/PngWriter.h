#pragma once

#include <QByteArray>
#include <QImage>

namespace lab {

// Strips deflated side by side by default: one per core, at most 8 (measured best for the
// programs' drawings; more threads cost more to start than they save).
int DefaultPngThreads();

struct PngSettings {
    int threads = DefaultPngThreads();  // strips of rows deflated side by side
};

// Encodes `image` (any format; written without alpha) as a lossless 8-bit RGB PNG, deflated by
// RowDeflater. False for an empty image.
bool EncodePng(const QImage& image, QByteArray* out, const PngSettings& settings = {});

}  // namespace lab
