#pragma once

// The archive classes by name, for headers that only pass them on (see Archive.h).

namespace lab {
class ArchiveReader;
class ArchiveWriter;
}  // namespace lab
