/*
 * Picks the local paths out of a drag's URLs, skipping the others; null data gives an empty list.
 */
#include "shared/ui/shell/DroppedFiles.h"

#include <QMimeData>
#include <QUrl>

namespace lab {

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

}  // namespace lab
