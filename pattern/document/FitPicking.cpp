/*
 * Turns the document's mark into point 1 or 2 of the current regression. The fit set says which
 * fit is current and which point it waits for, and the cursor searches the table near the mark.
 * What it finds goes into the fit set as one undo step, and the caller gets a message and whether
 * the regression can be computed.
 */
#include "pattern/document/FitPicking.h"

#include "pattern/document/CPointCursor.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/document/FitSetStep.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/TranslationMarker.h"

namespace goniax {

std::optional<FitPick> PickFitPoint(CVexDoc& doc, CPointCursor& cursor) {
    CFitSet& fits = *doc.m_pFits;
    const int f = fits.m_curFit;
    if (f < 0 || f >= FITS) return std::nullopt;
    const int n = fits.m_picking[f];
    if (n != 1 && n != 2) return std::nullopt;
    if (!cursor.FindPoint(doc.m_window.m_markX, doc.m_window.m_markY, fits.m_pickTolerance))
        return std::nullopt;

    // Copied before the first write, because undo puts back the whole fit set.
    const CFitSet before = fits;
    const int j = n - 1;
    fits.m_pickXCol[f][j] = cursor.m_cursorXCol;
    fits.m_pickYCol[f][j] = cursor.m_cursorYCol;
    fits.m_pickRow[f][j] = cursor.m_cursorRow;
    fits.m_picked[f][j] = 1;
    float* point = n == 1 ? fits.m_point1[f] : fits.m_point2[f];
    point[0] = cursor.m_cursorX;
    point[1] = cursor.m_cursorY;
    doc.RecordChange(FitSetStep(
        lab::CrtFormat(
            QT_TRANSLATE_NOOP("lab::UndoStep", "Choisir le point %d de la régression %d"), n, f),
        doc, before));

    FitPick pick;
    pick.message = lab::CrtFormat("Point %d trouvé:\r\n[%d][%d] - Point n°%d\r\nX:%8.3f Y:%8.3f ",
                                  n, cursor.m_cursorXCol, cursor.m_cursorYCol, cursor.m_cursorRow,
                                  cursor.m_cursorX * doc.m_unitX, cursor.m_cursorY * doc.m_unitY);
    // Columns 0/1 with rows 12 and 40 pass; row 12 picked twice fails.
    pick.canCompute = fits.m_picked[f][0] && fits.m_picked[f][1] &&
                      fits.m_pickXCol[f][0] == fits.m_pickXCol[f][1] &&
                      fits.m_pickYCol[f][0] == fits.m_pickYCol[f][1] &&
                      fits.m_pickRow[f][0] != fits.m_pickRow[f][1];
    return pick;
}

}  // namespace goniax
