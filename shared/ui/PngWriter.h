#pragma once

#include <QByteArray>
#include <QImage>

namespace lab {

// How the drawing is packed. Plots are large flat areas and thin lines: few colours, long runs.
struct PngSettings {
    int zlibLevel = 1;
    bool runLengthOnly = true;  // zlib's RLE strategy: runs are what these images are made of
    bool palette = false;       // indexed colour when the image has at most 256 colours (smoothed
                                // text and lines usually have more)
    bool subFilter = false;     // the Sub row filter (else None) for true-colour images
    int threads = 4;            // strips of rows deflated side by side
};

// Encodes `image` (any format; written without alpha) as a lossless PNG. False for an empty
// image or when the compressor fails.
bool EncodePng(const QImage& image, QByteArray* out, const PngSettings& settings = {});

}  // namespace lab
