/*
 * Captures chosen pieces of a document as byte strings before an edit, and turns the difference
 * into an undo step made of closures. Each public method that names a piece builds a matching
 * reader and writer and hands them to Add, which takes the "before" bytes at once; pieces must
 * therefore be named before the document is modified. Record then reads them again and keeps those
 * that differ, while RecordOngoing puts that second reading off until undo. The closures hold the
 * document's address and not this object, which can be destroyed once the step is recorded.
 */
#include "bench/document/BenchChange.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "bench/document/CVexDoc.h"

namespace vex {
namespace {

using Bytes = std::vector<uint8_t>;

template <class T>
void Put(Bytes& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof(T));
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

// There is no check on the bytes left, so a writer must take the same types in the same order as
// its reader put them.
template <class T>
void Take(const Bytes& bytes, std::size_t& at, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
}

// The half-open range [from, from + count) kept within [0, limit).
struct Span {
    int from;
    int to;
};
// With a limit of 40, a start of 38 and a count of 5 give [38, 40). A start of -2 with a count of
// 5 gives [0, 5): the start is clamped before being returned, but the end is computed from the
// original value, so it is really [0, 3).
Span Within(int from, int count, int limit) {
    const int first = std::clamp(from, 0, limit);
    return {first, std::clamp(from + std::max(count, 0), first, limit)};
}

}  // namespace

BenchChange::BenchChange(CVexDoc& doc, std::string name) : m_doc(doc), m_name(std::move(name)) {}

// The returned number is the position in m_parts, valid until a recording empties the list.
int BenchChange::Add(std::function<Bytes()> read, std::function<void(const Bytes&)> write) {
    Bytes before = read();
    m_parts.push_back({std::move(read), std::move(write), std::move(before)});
    return static_cast<int>(m_parts.size()) - 1;
}

// The spans are clamped once and captured by both closures, so the reader and the writer walk
// exactly the same cells in the same order.
int BenchChange::Cells(int row, int rows, int col, int cols) {
    CVexDoc* doc = &m_doc;
    const Span r = Within(row, rows, TABLE_ROWS);
    const Span c = Within(col, cols, TABLE_COLS);
    return Add(
        [doc, r, c] {
            Bytes bytes;
            for (int i = r.from; i < r.to; ++i)
                for (int j = c.from; j < c.to; ++j) Put(bytes, doc->Cell(i, j));
            return bytes;
        },
        [doc, r, c](const Bytes& bytes) {
            std::size_t at = 0;
            for (int i = r.from; i < r.to; ++i)
                for (int j = c.from; j < c.to; ++j) Take(bytes, at, doc->Cell(i, j));
        });
}

// The row count is taken from the set at each call and not captured, so the bytes fit only while
// the set has as many rows as when they were read.
int BenchChange::Flags(int graph, int curve, int curves) {
    CVexDoc* doc = &m_doc;
    const Span g = Within(graph, 1, GRAPHS);
    const Span c = Within(curve, curves, CURVES);
    return Add(
        [doc, g, c] {
            const CGraphSet& set = *doc->m_pGraphs;
            Bytes bytes;
            for (int k = g.from; k < g.to; ++k)
                for (int j = c.from; j < c.to; ++j)
                    for (int16_t r = 0; r < set.m_nRows; ++r)
                        bytes.push_back(
                            set.GetFlag(static_cast<int16_t>(k), static_cast<int16_t>(j), r));
            return bytes;
        },
        [doc, g, c](const Bytes& bytes) {
            CGraphSet& set = *doc->m_pGraphs;
            std::size_t at = 0;
            for (int k = g.from; k < g.to; ++k)
                for (int j = c.from; j < c.to; ++j)
                    for (int16_t r = 0; r < set.m_nRows; ++r)
                        set.SetFlag(static_cast<int16_t>(k), static_cast<int16_t>(j), r,
                                    bytes[at++]);
        });
}

int BenchChange::Fit(int graph, int curve) {
    CVexDoc* doc = &m_doc;
    // An outside number moves to the nearest valid one here, whereas in Cells and Flags an outside
    // range becomes shorter or empty.
    const int g = std::clamp(graph, 0, GRAPHS - 1);
    const int c = std::clamp(curve, 0, CURVES - 1);
    return Add(
        [doc, g, c] {
            const CGraphSet& set = *doc->m_pGraphs;
            Bytes bytes;
            Put(bytes, set.m_fitType[g][c]);
            Put(bytes, set.m_fitShown[g][c]);
            // m_coef[g][c] is copied whole, all the coefficients of the curve in one block.
            Put(bytes, set.m_coef[g][c]);
            return bytes;
        },
        [doc, g, c](const Bytes& bytes) {
            CGraphSet& set = *doc->m_pGraphs;
            std::size_t at = 0;
            Take(bytes, at, set.m_fitType[g][c]);
            Take(bytes, at, set.m_fitShown[g][c]);
            Take(bytes, at, set.m_coef[g][c]);
        });
}

int BenchChange::GraphAndCurve() {
    CVexDoc* doc = &m_doc;
    return Add(
        [doc] {
            Bytes bytes;
            Put(bytes, doc->m_graphType);
            Put(bytes, doc->m_curve);
            return bytes;
        },
        [doc](const Bytes& bytes) {
            std::size_t at = 0;
            Take(bytes, at, doc->m_graphType);
            Take(bytes, at, doc->m_curve);
        });
}

int BenchChange::Temperature(int series) {
    CVexDoc* doc = &m_doc;
    const int s = std::clamp(series, 0, 2);
    return Add(
        [doc, s] {
            Bytes bytes;
            Put(bytes, doc->m_analysis.celsius[s]);
            return bytes;
        },
        [doc, s](const Bytes& bytes) {
            std::size_t at = 0;
            Take(bytes, at, doc->m_analysis.celsius[s]);
        });
}

bool BenchChange::Changed(int part) const {
    if (part < 0 || part >= static_cast<int>(m_parts.size())) return false;
    const Part& p = m_parts[static_cast<std::size_t>(part)];
    // Reads the document again at each call, so the answer follows edits made since the last one.
    return p.read() != p.before;
}

bool BenchChange::Changed() const {
    for (int i = 0; i < static_cast<int>(m_parts.size()); ++i)
        if (Changed(i)) return true;
    return false;
}

bool BenchChange::Record(Kind kind) {
    struct Swap {
        std::function<void(const Bytes&)> write;
        Bytes before;
        Bytes after;
    };
    // Shared because the undo and redo closures both need the list, and it must live as long as
    // either of them.
    auto swaps = std::make_shared<std::vector<Swap>>();
    for (Part& p : m_parts) {
        Bytes after = p.read();
        // The "before" bytes are moved out only for a part that changed. When none did, the parts
        // stay intact and the object can still be recorded later.
        if (after != p.before) swaps->push_back({p.write, std::move(p.before), std::move(after)});
    }
    if (swaps->empty()) return false;
    m_doc.RecordChange({m_name,
                        [swaps] {
                            // Last part first, which matters when parts overlap. If a cell held 1
                            // when part A was named and 2 when part B was, B puts back 2 and then
                            // A puts back 1; the other order would leave 2.
                            for (auto s = swaps->rbegin(); s != swaps->rend(); ++s)
                                s->write(s->before);
                        },
                        [swaps] {
                            for (const Swap& s : *swaps) s.write(s.after);
                        }},
                       kind);
    m_parts.clear();
    return true;
}

void BenchChange::RecordOngoing(Kind kind) {
    struct Ongoing {
        Part part;
        Bytes after;
    };
    // Undo fills the "after" bytes that redo writes, so both closures must see the same list, and
    // redo has nothing to write until an undo has run.
    auto parts = std::make_shared<std::vector<Ongoing>>();
    for (Part& p : m_parts) parts->push_back({std::move(p), {}});
    m_parts.clear();
    m_doc.RecordChange({m_name,
                        [parts] {
                            for (auto p = parts->rbegin(); p != parts->rend(); ++p) {
                                // Read just before the old bytes overwrite it, since this is the
                                // last moment the later state exists. Each new undo refreshes it.
                                p->after = p->part.read();
                                p->part.write(p->part.before);
                            }
                        },
                        [parts] {
                            for (const Ongoing& p : *parts) p.part.write(p.after);
                        }},
                       kind);
}

}  // namespace vex
