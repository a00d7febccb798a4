#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

#include "tests/desktop/DesktopSession.h"

namespace desktop {

// Whether the window manager has framed `window` inside the screen's available area, in its
// right half (beside the graph, which the document window holds on the left), clear of the
// main window's status bar.
inline ::testing::AssertionResult PlacedBeside(DesktopSession& desk, QWidget& window,
                                               const QStatusBar& status) {
    desk.WaitUntil([&] { return window.frameGeometry().size() != window.size(); }, 3000);
    desk.Settle(200);
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect bar(status.mapToGlobal(QPoint(0, 0)), status.size());
    auto where = [&] {
        return QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
            .arg(window.windowTitle())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(area.width())
            .arg(area.height())
            .toStdString();
    };
    if (!area.contains(frame)) return ::testing::AssertionFailure() << "off screen: " << where();
    if (frame.center().x() < area.center().x())
        return ::testing::AssertionFailure() << "over the graph: " << where();
    if (frame.intersects(bar))
        return ::testing::AssertionFailure() << "over the status bar: " << where();
    return ::testing::AssertionSuccess();
}

}  // namespace desktop
