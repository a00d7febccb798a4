#pragma once

// The local files of a drag and drop, in the order the source gave them; empty when the drag
// carries no local file (text, a web address), which the main window then does not accept.

#include <QStringList>

class QMimeData;

namespace lab {

QStringList DroppedFiles(const QMimeData* data);

}  // namespace lab
