/*
 * Checks when the idle trigger makes its callback: a burst of input sent to a plain widget must
 * lead to a single pass, made only when the event loop turns, and a closing dialog or an explicit
 * request must also lead to one. The fixture stores the flag of each pass in a vector, so the
 * tests clear it, cause something, settle and then look at its size.
 */
#include "shared/ui/framework/IdleTrigger.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

namespace {

struct IdleTriggerTest : ::testing::Test {
    std::vector<bool> passes;  // keysTouched of each pass
    QObject owner;
    // Declared after the vector and the owner it uses, so both exist before the first callback can
    // come and outlive the trigger.
    lab::IdleTrigger idle{&owner, [this](bool keys) { passes.push_back(keys); }};
    QWidget window;

    void Settle() { QCoreApplication::processEvents(); }
    // sendEvent delivers at once without turning the loop, which lets a test look at the state
    // before the pass runs.
    void Send(QEvent::Type type) {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            QKeyEvent key(type, Qt::Key_CapsLock, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &key);
        } else {
            QMouseEvent mouse(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &mouse);
        }
    }
};

TEST_F(IdleTriggerTest, OnePassAfterEachBurstOfInputAndNoneAtRest) {
    Settle();
    EXPECT_TRUE(passes.empty()) << "nothing happened, nothing ran";
    const struct {
        std::vector<QEvent::Type> events;
        bool keysTouched;
    } cases[] = {
        {{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}, true},
        {{QEvent::MouseMove}, false},
        {{QEvent::KeyPress}, true},
        {{QEvent::KeyRelease, QEvent::MouseMove}, true},
        {{QEvent::MouseButtonPress}, false},
    };
    // The very first pass reads the lock keys whatever woke it.
    for (const auto& c : cases) {
        passes.clear();
        for (QEvent::Type type : c.events) Send(type);
        EXPECT_TRUE(idle.Pending());
        EXPECT_TRUE(passes.empty()) << "the pass waits until the events are handled";
        Settle();
        ASSERT_EQ(passes.size(), 1u) << "one pass per burst";
        EXPECT_EQ(passes[0], c.keysTouched);
        Settle();
        EXPECT_EQ(passes.size(), 1u) << "and nothing more once at rest";
    }
}

TEST_F(IdleTriggerTest, ADialogClosingOrAnExplicitRequestRunsAPass) {
    Settle();
    QDialog dialog;
    dialog.show();
    Settle();
    // Passes caused by showing the dialog are dropped here, so that only the hiding is counted.
    passes.clear();
    dialog.hide();
    Settle();
    EXPECT_EQ(passes.size(), 1u) << "a dialog that ends may change what is allowed";
    QWidget inner(&window);
    passes.clear();
    inner.hide();
    inner.show();
    Settle();
    EXPECT_TRUE(passes.empty()) << "a control shown or hidden inside a window is not a window";
    // Two requests made before the loop turns merge into one pass.
    idle.Request();
    idle.Request();
    Settle();
    EXPECT_EQ(passes.size(), 1u);
}

}  // namespace
