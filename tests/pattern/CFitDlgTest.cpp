/*
 * Exercises the regression dialog on two documents, from picking the end points to computing,
 * switching between fits and closing. The dialog gets its document by calling a function that
 * returns the fixture's active pointer, so a test changes document by assigning active. Fits are
 * prepared directly in the document, then Open creates the dialog and loads its controls, and
 * later direct changes show only after something such as SelectFit refreshes them. Scripted clocks
 * and prompts replace real waiting and message boxes. Closing applies the tolerance and requests a
 * redraw of the active document if there is one.
 */
#include "pattern/dialogs/CFitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pattern/document/CFitSet.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ScriptedPrompt.h"

namespace {

using goniax::CFitDlg;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

// Notes what the status text shows while the dialog waits.
class WatchingClock : public lab::ManualClock {
public:
    void SleepMs(int64_t ms) override {
        if (watched) shownWhileSleeping.push_back(watched->text());
        ManualClock::SleepMs(ms);
    }
    // While this is null nothing is recorded. It can only be set after Open, because the label
    // belongs to the dialog.
    QLabel* watched = nullptr;
    QStringList shownWhileSleeping;
};

class PatternFitDialog : public ::testing::Test {
protected:
    void SetUp() override {
        docA = goniax::CVexDoc::Create(app);
        docB = goniax::CVexDoc::Create(app);
        ASSERT_TRUE(docA && docB);
        for (auto* doc : {docA.get(), docB.get()}) {
            // Only rows 0 to 19 of curve 2 get values here, although the row count covers the full
            // capacity.
            doc->m_rowCount = doc->m_rowCapacity;
            // Curve 2 (columns 2, 3): I = 0.5 a - 1 over rows 0..19.
            for (int r = 0; r < 20; ++r) {
                doc->Cell(r, 2) = r - 10.0f;
                doc->Cell(r, 3) = 0.5f * (r - 10.0f) - 1.0f;
            }
        }
        active = docA.get();
    }
    // The dialog is a plain new without a parent. The QPointer turns null once Qt has deleted it,
    // so this deletes it only if it is still alive, and does so before the documents and the
    // application are destroyed.
    void TearDown() override {
        if (dlg) delete dlg.data();
    }
    void Open() {
        // The lambda captures the fixture and not the pointer's value, so a later change of active
        // is seen by the next handler.
        dlg = new CFitDlg(app, [this] { return active; });
        // The application's pointer is registered here by hand, so that the tests can see closing
        // reset it to null.
        app.m_pFitDlg = dlg;
        dlg->OnInitDialog();
    }
    // Stores a picked point as if the user had clicked on it. The fit f starts at 0, while the
    // point n (1 or 2) and the curve start at 1: fit 0, point 1, curve 2, row 12 gives columns 2
    // and 3 in slot 0.
    static void Pick(goniax::CVexDoc& doc, int f, int n, int curve, int row) {
        auto& fits = *doc.m_pFits;
        fits.m_pickXCol[f][n - 1] = 2 * (curve - 1);
        fits.m_pickYCol[f][n - 1] = 2 * (curve - 1) + 1;
        fits.m_pickRow[f][n - 1] = row;
        fits.m_picked[f][n - 1] = 1;
    }
    // The documents the dialog asks to redraw, in order.
    std::shared_ptr<std::vector<goniax::CVexDoc*>> WatchRedraws() {
        auto docs = std::make_shared<std::vector<goniax::CVexDoc*>>();
        QObject::connect(dlg.data(), &CFitDlg::RedrawViews,
                         [docs](goniax::CVexDoc* doc) { docs->push_back(doc); });
        return docs;
    }
    QString Status() { return dlg->Control<QLabel>(CFitDlg::ID_STATUS)->text(); }
    QString Coef(int k) { return dlg->Control<QLabel>(CFitDlg::COEF_IDS[k])->text(); }
    QLineEdit* Tolerance() { return dlg->Control<QLineEdit>(CFitDlg::ID_TOLERANCE); }
    QCheckBox* DrawBox() { return dlg->Control<QCheckBox>(CFitDlg::ID_DRAW_FIT); }
    QComboBox* Type() { return dlg->Control<QComboBox>(CFitDlg::ID_TYPE); }
    bool ComputeEnabled() { return dlg->Control(CFitDlg::ID_COMPUTE)->isEnabled(); }
    bool FitChecked(int f) { return dlg->Control<QRadioButton>(CFitDlg::FIT_IDS[f])->isChecked(); }

    goniax::CVexApp app;
    std::unique_ptr<goniax::CVexDoc> docA, docB;
    goniax::CVexDoc* active = nullptr;
    QPointer<CFitDlg> dlg;
};

TEST_F(PatternFitDialog, InitShowsTheActiveDocumentsCurrentFit) {
    auto& fits = *docA->m_pFits;
    fits.m_curFit = 1;
    // The type index is one less than the polynomial order, so 3 shows as order 4.
    fits.m_fitType[1] = 3;
    fits.m_fitShown[1] = 0;
    fits.m_coef[1][0] = -1.0;
    fits.m_coef[1][1] = 0.5;
    Open();
    EXPECT_EQ(dlg->m_fitRadio, 1);
    EXPECT_TRUE(FitChecked(1));
    EXPECT_EQ(Status(), U("Cliquez sur Point1 et Point2 pour sélectioner 2 points appartenant à "
                          "la même courbe"));
    EXPECT_FALSE(DrawBox()->isChecked());
    EXPECT_EQ(Coef(0), "a0:-1.000e+000");
    EXPECT_EQ(Coef(1), "a1:5.000e-001");
    for (int k = 2; k < 8; ++k) EXPECT_EQ(Coef(k), QString("a%1=?").arg(k));
    EXPECT_EQ(Type()->currentText(), U("Polynomiale d'ordre 4"));
    EXPECT_EQ(Type()->count(), 7);
    // No point has been picked for this fit, so there is nothing to compute yet.
    EXPECT_FALSE(ComputeEnabled());
    EXPECT_EQ(Tolerance()->text(), "0.02");
}

TEST_F(PatternFitDialog, InitWithoutADocumentLeavesEverythingEmpty) {
    active = nullptr;
    Open();
    EXPECT_EQ(dlg->m_fitRadio, -1);
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(FitChecked(f));
    EXPECT_EQ(Status(), "");
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Coef(k), "");
    EXPECT_EQ(Type()->currentText(), "");
}

TEST_F(PatternFitDialog, PickingAppliesTheToleranceFloorAndArmsThePoint) {
    docA->m_pFits->m_curFit = 2;
    Open();
    Tolerance()->setText("0.001");
    dlg->Control<QAbstractButton>(CFitDlg::ID_POINT1)->click();
    // A tolerance under 0.01 is raised to 0.01, both in the edit and in the document. 0.5 further
    // down is above the floor and is kept.
    EXPECT_EQ(Tolerance()->text(), "0.01");
    EXPECT_FLOAT_EQ(docA->m_pFits->m_pickTolerance, 0.01f);
    // Holds the number of the point awaiting a click, 1 or 2, for the current fit; 0 means none.
    EXPECT_EQ(docA->m_pFits->m_picking[2], 1);
    EXPECT_EQ(Status(), U("Placer le curseur de la souris sur le 1er point de la régression.\n"
                          "Cliquez sur le bouton gauche."));

    Tolerance()->setText("0.5");
    dlg->StartPick(2);
    EXPECT_FLOAT_EQ(docA->m_pFits->m_pickTolerance, 0.5f);
    EXPECT_EQ(docA->m_pFits->m_picking[2], 2);
    EXPECT_EQ(Status(), U("Placer le curseur de la souris sur le 2ème point de la régression.\n"
                          "Cliquez sur le bouton gauche."));
}

TEST_F(PatternFitDialog, ToleranceThatIsNotANumberIsRefused) {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    Open();
    Tolerance()->setText("abc");
    dlg->StartPick(1);
    EXPECT_EQ(prompt.Texts(), QStringList{"Tapez un nombre."});
    // The refusal comes before the point is armed, and the document keeps its previous tolerance.
    EXPECT_EQ(docA->m_pFits->m_picking[0], 0);
    EXPECT_FLOAT_EQ(docA->m_pFits->m_pickTolerance, 0.02f);
}

TEST_F(PatternFitDialog, ComputeShowsItsMessageForThreeHundredMillisecondsThenTheResult) {
    WatchingClock clock;
    lab::ScopedClock useClock(clock);
    // The points are given in reverse row order. The range is put in order and includes both ends:
    // rows 4 to 12 make 9 values, as the message says.
    Pick(*docA, 0, 1, 2, 12);
    Pick(*docA, 0, 2, 2, 4);
    Open();
    clock.watched = dlg->Control<QLabel>(CFitDlg::ID_STATUS);
    const auto redraw = WatchRedraws();
    dlg->Control<QAbstractButton>(CFitDlg::ID_COMPUTE)->click();
    EXPECT_EQ(
        clock.shownWhileSleeping,
        QStringList{U("Calcul de la régression d'ordre 1 en cours sur 9 valeurs...\n[2][3]")});
    EXPECT_EQ(clock.NowMs(), 300);
    EXPECT_EQ(Status(), U("Cliquer sur Fermer pour visualiser la courbe de régression"));
    EXPECT_EQ(Coef(0), "a0:-1.000e+000");
    EXPECT_EQ(Coef(1), "a1:5.000e-001");
    EXPECT_EQ(Coef(2), "a2=?");
    EXPECT_EQ(docA->m_pFits->m_fitDone[0], 1);
    // Computing does not redraw the views; the request is sent on closing.
    EXPECT_EQ(redraw->size(), 0);

    dlg->Close();
    ASSERT_EQ(redraw->size(), 1);
    EXPECT_EQ(redraw->at(0), docA.get());
    EXPECT_EQ(app.m_pFitDlg, nullptr);
    // Closing only schedules the deletion. No event loop runs in the test, so the deferred delete
    // has to be delivered by hand before the pointer can become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

// Rows 0..3 of curve 2 hold (0, 0), (1, 1), (2, 1), (3, 2): y = 0.1 + 0.6 x, RSS 0.2 over two
// degrees of freedom, TSS 2, Sxx 5.
TEST_F(PatternFitDialog, StatisticsOfTheComputedFitShowUnderTheCoefficients) {
    lab::ManualClock clock;
    lab::ScopedClock useClock(clock);
    const float y[] = {0, 1, 1, 2};
    for (int r = 0; r < 4; ++r) {
        docA->Cell(r, 2) = static_cast<float>(r);
        docA->Cell(r, 3) = y[r];
    }
    Pick(*docA, 0, 1, 2, 0);
    Pick(*docA, 0, 2, 2, 3);
    Open();
    const auto statistics = [this] { return dlg->Control<QLabel>(CFitDlg::ID_STATISTICS)->text(); };
    EXPECT_EQ(statistics(), "");
    dlg->Compute();
    EXPECT_EQ(Coef(0), "a0:1.000e-001");
    EXPECT_EQ(Coef(1), "a1:6.000e-001");
    // R² = 1 - 0.2/2 = 0.9 and the residual deviation is sqrt(0.2/2) = 0.3162. The slope error is
    // 0.3162/sqrt(5) = 0.1414, and the intercept error is 0.3162 x sqrt(1/4 + 1.5²/5) = 0.2646,
    // with 1.5 the mean of x.
    EXPECT_EQ(statistics(), U("R²: 0.900000\nEcart-type résiduel: 3.162e-001\n"
                              "Erreur a0: 2.646e-001\nErreur a1: 1.414e-001"));
    EXPECT_NEAR(docA->m_pFits->m_coef[0][1], 0.6, 1e-9);
    // Fit 1 has not been computed, so the statistics of fit 0 must not remain on display.
    dlg->SelectFit(1);
    EXPECT_EQ(statistics(), "");
}

TEST_F(PatternFitDialog, FailedComputeShowsUnsetCoefficients) {
    lab::ManualClock clock;
    lab::ScopedClock useClock(clock);
    docA->Cell(30, 3) = 1.0f;
    docA->Cell(30, 2) = 5.0f;  // rows 30..31: one usable row
    Pick(*docA, 0, 1, 2, 30);
    Pick(*docA, 0, 2, 2, 31);
    // A coefficient left from before, which the failed computation must clear rather than leave
    // looking like a result.
    docA->m_pFits->m_coef[0][0] = 3.0;
    Open();
    dlg->Compute();
    EXPECT_EQ(Status(), U("Le calcul de la régression a échoué !"));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Coef(k), QString("a%1=?").arg(k));
    EXPECT_EQ(docA->m_pFits->m_fitDone[0], 0);
}

TEST_F(PatternFitDialog, PointsOnTwoCurvesComputeNothingAndKeepTheStatus) {
    lab::ManualClock clock;
    lab::ScopedClock useClock(clock);
    Pick(*docA, 0, 1, 2, 3);
    Pick(*docA, 0, 2, 1, 8);
    Open();
    // The carriage returns are dropped when the status is set, so the text reads back with plain
    // line feeds.
    dlg->SetStatus(U("Point 2 trouvé:\r\n[0][1] - Point n°8\r\nX:   1.000 Y:   2.000 "));
    dlg->Compute();
    EXPECT_EQ(Status(), U("Point 2 trouvé:\n[0][1] - Point n°8\nX:   1.000 Y:   2.000 "));
    // The clock has not moved, so Compute gave up before its message and its wait.
    EXPECT_EQ(clock.NowMs(), 0);
    EXPECT_EQ(docA->m_pFits->m_fitDone[0], 0);
}

TEST_F(PatternFitDialog, CheckBoxAndTypeGoToTheCurrentFit) {
    Open();
    DrawBox()->click();  // shown by default: now unticked
    EXPECT_EQ(docA->m_pFits->m_fitShown[0], 0);
    DrawBox()->click();
    // Ticking the box records that the fit is to be drawn but does not compute it, so it stays not
    // done.
    EXPECT_EQ(docA->m_pFits->m_fitShown[0], 1);
    EXPECT_EQ(docA->m_pFits->m_fitDone[0], 0);
    Type()->setCurrentIndex(5);
    // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it to reach the handler.
    emit Type()->activated(5);
    EXPECT_EQ(docA->m_pFits->m_fitType[0], 5);
}

TEST_F(PatternFitDialog, SwitchingFitShowsItsOwnStateAndTheAppliedTolerance) {
    auto& fits = *docA->m_pFits;
    fits.m_coef[0][0] = 2.0;
    fits.m_fitType[1] = 6;
    fits.m_fitShown[1] = 0;
    Pick(*docA, 0, 1, 2, 1);
    Open();
    // One picked point is enough to enable the button; point 2 is still absent.
    EXPECT_TRUE(ComputeEnabled());
    Tolerance()->setText("0.7");
    dlg->Control<QRadioButton>(CFitDlg::FIT_IDS[1])->click();
    EXPECT_EQ(fits.m_curFit, 1);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Coef(k), QString("a%1=?").arg(k));
    EXPECT_EQ(Type()->currentText(), U("Polynomiale d'ordre 7"));
    EXPECT_FALSE(DrawBox()->isChecked());
    EXPECT_FALSE(ComputeEnabled());
    // The 0.7 was typed but not applied by a pick, so switching fit puts back the document's
    // value.
    EXPECT_EQ(Tolerance()->text(), "0.02");

    Pick(*docA, 1, 2, 3, 7);
    // The point was written straight to the document, so the fit is selected again to refresh the
    // button. Point 2 alone also enables it.
    dlg->SelectFit(1);
    EXPECT_TRUE(ComputeEnabled());
    dlg->SelectFit(0);
    EXPECT_EQ(Coef(0), "a0:2.000e+000");
}

TEST_F(PatternFitDialog, EveryActionWorksOnTheDocumentActiveAtThatMoment) {
    lab::ManualClock clock;
    lab::ScopedClock useClock(clock);
    Open();
    dlg->StartPick(1);
    EXPECT_EQ(docA->m_pFits->m_picking[0], 1);

    active = docB.get();
    dlg->StartPick(2);
    EXPECT_EQ(docB->m_pFits->m_picking[0], 2);
    EXPECT_EQ(docA->m_pFits->m_picking[0], 1);
    Type()->setCurrentIndex(1);
    emit Type()->activated(1);
    EXPECT_EQ(docB->m_pFits->m_fitType[0], 1);
    EXPECT_EQ(docA->m_pFits->m_fitType[0], 0);
    // Both documents get valid points, so a computation on the wrong one would succeed and show in
    // its done flag.
    Pick(*docB, 0, 1, 2, 0);
    Pick(*docB, 0, 2, 2, 19);
    Pick(*docA, 0, 1, 2, 0);
    Pick(*docA, 0, 2, 2, 19);
    dlg->Compute();
    EXPECT_EQ(docB->m_pFits->m_fitDone[0], 1);
    // Order 2 uses a0 to a2, so the next coefficient is exactly 0.
    EXPECT_EQ(docB->m_pFits->m_coef[0][3], 0.0);  // polynomial of order 2
    EXPECT_EQ(docA->m_pFits->m_fitDone[0], 0);

    active = docA.get();
    Tolerance()->setText("0.3");
    const auto redraw = WatchRedraws();
    dlg->Close();
    // Closing applies the typed tolerance to the document active now, although the last fit was
    // computed in the other one, which keeps its default.
    EXPECT_FLOAT_EQ(docA->m_pFits->m_pickTolerance, 0.3f);
    EXPECT_FLOAT_EQ(docB->m_pFits->m_pickTolerance, 0.02f);
    ASSERT_EQ(redraw->size(), 1);
    EXPECT_EQ(redraw->at(0), docA.get());
}

TEST_F(PatternFitDialog, WithoutAnActiveDocumentNoHandlerTouchesADocument) {
    lab::ManualClock clock;
    lab::ScopedClock useClock(clock);
    // With these points a computation on docA would succeed, so its done flag staying 0 shows that
    // the document was not reached.
    Pick(*docA, 0, 1, 2, 0);
    Pick(*docA, 0, 2, 2, 19);
    Open();
    active = nullptr;
    Tolerance()->setText("0.001");
    dlg->StartPick(1);
    // The floor is still applied to the text, since that needs no document.
    EXPECT_EQ(Tolerance()->text(), "0.01");
    dlg->SelectFit(2);
    DrawBox()->click();
    Type()->setCurrentIndex(4);
    emit Type()->activated(4);
    dlg->Compute();
    const auto redraw = WatchRedraws();
    dlg->Close();
    const auto& fits = *docA->m_pFits;
    EXPECT_EQ(fits.m_picking[0], 0);
    EXPECT_EQ(fits.m_curFit, 0);
    EXPECT_FLOAT_EQ(fits.m_pickTolerance, 0.02f);
    EXPECT_EQ(fits.m_fitShown[0], 1);
    EXPECT_EQ(fits.m_fitShown[2], 1);
    EXPECT_EQ(fits.m_fitType[0], 0);
    EXPECT_EQ(fits.m_fitDone[0], 0);
    EXPECT_EQ(redraw->size(), 0);
    EXPECT_EQ(app.m_pFitDlg, nullptr);
}

TEST_F(PatternFitDialog, EnterDoesNothingAndEscapeCloses) {
    Open();
    // QDialog would close on accept, which Enter can trigger. Here the application's pointer stays
    // set, and only reject ends the dialog.
    dlg->accept();
    EXPECT_EQ(app.m_pFitDlg, dlg.data());
    dlg->reject();
    EXPECT_EQ(app.m_pFitDlg, nullptr);
}

}  // namespace
