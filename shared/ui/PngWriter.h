#pragma once

#include <QByteArray>
#include <QImage>

namespace lab {

struct PngSettings {
    int threads = 4;  // strips of rows deflated side by side
};

// Encodes `image` (any format; written without alpha) as a lossless 8-bit RGB PNG, deflated by
// RowDeflater. False for an empty image.
bool EncodePng(const QImage& image, QByteArray* out, const PngSettings& settings = {});

}  // namespace lab
