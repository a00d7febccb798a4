/*
 * Clears, stores and loads the regression fits' coefficients, picked points and states. Writer and
 * reader walk the same fields in the same order, so a field added or moved in one must change in
 * the other. Loading fills a copy that replaces the live set only after the last fit has passed
 * its checks.
 */
#include "pattern/document/CFitSet.h"

#include "pattern/document/ShortFields.h"
#include "shared/core/Archive.h"
#include "shared/core/NoValue.h"

namespace goniax {
namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

}  // namespace

void CFitSet::Reset() {
    for (int f = 0; f < FITS; ++f) {
        for (double& a : m_coef[f]) a = lab::NO_VALUE;
        for (int j = 0; j < 2; ++j) {
            m_point1[f][j] = lab::NO_VALUE;
            m_point2[f][j] = lab::NO_VALUE;
            // -1 marks a point not picked yet. PickedSpan refuses it as a table index, so a
            // freshly reset fit has no span.
            m_pickXCol[f][j] = -1;
            m_pickYCol[f][j] = -1;
            m_pickRow[f][j] = -1;
            m_picked[f][j] = 0;
        }
        m_fitType[f] = 0;
        m_picking[f] = 0;
        m_fitDone[f] = 0;
        m_fitShown[f] = 1;
    }
    m_curFit = 0;
    m_pickTolerance = 0.02f;
}

void CFitSet::Serialize(lab::ArchiveWriter& ar) const {
    for (int f = 0; f < FITS; ++f) {
        for (double a : m_coef[f]) ar.WriteDouble(a);
        // A ninth 8-byte slot that readers skip: the next fit's a0, and after the last fit the
        // first point of fit 0 as two floats.
        if (f + 1 < FITS) {
            ar.WriteDouble(m_coef[f + 1][0]);
        } else {
            // Two floats fill the same 8 bytes as the double written for the other fits, which
            // keeps the last block at 112 bytes too: 72 of doubles, 32 for the two points and 8
            // for the four closing shorts.
            ar.WriteFloat(m_point1[0][0]);
            ar.WriteFloat(m_point1[0][1]);
        }
        for (int j = 0; j < 2; ++j) {
            ar.WriteFloat(m_point1[f][j]);
            ar.WriteFloat(m_point2[f][j]);
            WriteShort(ar, m_pickXCol[f][j]);
            WriteShort(ar, m_pickYCol[f][j]);
            WriteShort(ar, m_pickRow[f][j]);
            WriteShort(ar, m_picked[f][j]);
        }
        WriteShort(ar, m_picking[f]);
        WriteShort(ar, m_fitType[f]);
        WriteShort(ar, m_fitDone[f]);
        WriteShort(ar, m_fitShown[f]);
    }
}

bool CFitSet::Serialize(lab::ArchiveReader& ar) {
    // The copy starts from the current set because m_curFit and m_pickTolerance are not in the
    // stream; they keep their values through a load.
    CFitSet staged(*this);
    for (int f = 0; f < FITS; ++f) {
        for (double& a : staged.m_coef[f])
            if (!ar.ReadDouble(a)) return false;
        double skipped;
        if (!ar.ReadDouble(skipped)) return false;
        for (int j = 0; j < 2; ++j) {
            if (!ar.ReadFloat(staged.m_point1[f][j]) || !ar.ReadFloat(staged.m_point2[f][j]) ||
                !ReadShort(ar, staged.m_pickXCol[f][j]) ||
                !ReadShort(ar, staged.m_pickYCol[f][j]) || !ReadShort(ar, staged.m_pickRow[f][j]) ||
                !ReadShort(ar, staged.m_picked[f][j]))
                return false;
            // -1 has to pass, since an unpicked point is saved that way. The upper limits keep a
            // column or row from a file inside the table when it later serves as an index.
            if (!InRange(staged.m_pickXCol[f][j], -1, TABLE_STRIDE - 1) ||
                !InRange(staged.m_pickYCol[f][j], -1, TABLE_STRIDE - 1) ||
                !InRange(staged.m_pickRow[f][j], -1, TABLE_ROWS - 1))
                return false;
        }
        if (!ReadShort(ar, staged.m_picking[f]) || !ReadShort(ar, staged.m_fitType[f]) ||
            !ReadShort(ar, staged.m_fitDone[f]) || !ReadShort(ar, staged.m_fitShown[f]))
            return false;
        if (!InRange(staged.m_picking[f], 0, 2) || !InRange(staged.m_fitType[f], 0, MAX_FIT_TYPE))
            return false;
    }
    *this = staged;
    return true;
}

}  // namespace goniax
