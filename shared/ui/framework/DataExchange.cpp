/*
 * Copies values between a dialog's fields and its controls, found by number: m_save false fills
 * the controls, true reads them back. Text passes through ReadText and WriteText, which know the
 * control types, and through ParseInteger or ParseNumber when a number is wanted. The first
 * refused number shows a message and sets m_failed, after which the remaining exchanges of the
 * pass do nothing and their fields keep their values. A control that does not exist is logged and
 * its field left alone.
 */
#include "shared/ui/framework/DataExchange.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "shared/core/CrtFormat.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/Prompt.h"

namespace lab {
namespace {

QString Shown(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

}  // namespace

bool ParseInteger(const QString& text, long long& value) {
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty() || text.trimmed().size() != bytes.size()) return false;
    const char* begin = bytes.constData();
    char* end = nullptr;
    // strtoll reports overflow through errno but never clears it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    const long long parsed = std::strtoll(begin, &end, 10);
    // Refuses text without a number ("abc"), text with something left over ("12x", "3.5") and
    // values too large for long long. The caller's value is written only after this test.
    if (end == begin || *end != '\0' || errno == ERANGE) return false;
    value = parsed;
    return true;
}

bool ParseNumber(const QString& text, double& value) {
    // French users type a decimal comma; it reads as the point.
    QString trimmed = text.trimmed();
    trimmed.replace(u',', u'.');
    if (trimmed.isEmpty()) return false;
    // Letters other than the exponent's are refused before the conversion, so "nan", "inf" and
    // "0x1F" do not count as numbers.
    for (QChar c : trimmed)
        if (!(c.isDigit() || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E'))
            return false;
    const QByteArray bytes = trimmed.toLatin1();
    const char* begin = bytes.constData();
    char* end = nullptr;
    const double parsed = CrtStrtod(begin, &end);
    // "1,234" has become "1.234" and passes as a decimal; "1,234.5" has become "1.234.5", stops at
    // the second point and is refused. An infinite result is refused too.
    if (end == begin || *end != '\0' || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

QString FormatFloat(float value) {
    // Six digits hide the noise of widening: 0.1f is about 0.100000001 as a double but shows as
    // 0.1.
    return QString::fromStdString(CrtFormat("%.6g", static_cast<double>(value)));
}

// Fifteen digits show 0.1 as typed, where seventeen would give 0.10000000000000001.
QString FormatDouble(double value) {
    return QString::fromStdString(CrtFormat("%.15g", value));
}

QWidget* DataExchange::Find(int id) {
    QWidget* control = FindControl<QWidget>(m_dialog, id);
    if (!control) qWarning("data exchange: no control %d", id);
    return control;
}

// The focus moves after the message, and the refused text is selected so that the next typing
// replaces it.
void RefuseControl(QWidget* dialog, QWidget* control, const QString& message) {
    MessageBox(message, Buttons::Ok, Icon::Warning, dialog);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

// The message is the source text looked up in the "lab::DataExchange" translation context; without
// a translation it is shown as it is.
void DataExchange::Refuse(QWidget* control, const char* message) {
    m_failed = true;
    RefuseControl(m_dialog, control, QCoreApplication::translate("lab::DataExchange", message));
}

// Check boxes, radio buttons and push buttons all take the QAbstractButton branch, which gives
// their caption and not their state. On false, text is left untouched.
bool DataExchange::ReadText(QWidget* control, QString& text) const {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        text = edit->text();
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        text = plain->toPlainText();
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        text = rich->toPlainText();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        text = combo->currentText();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        text = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        text = group->title();
    } else {
        qWarning("data exchange: control %s holds no text", qPrintable(control->objectName()));
        return false;
    }
    return true;
}

void DataExchange::WriteText(QWidget* control, const QString& value) const {
    const QString text = Shown(value);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A fixed list cannot show free text, so the first entry beginning with the value is
        // selected: "1" picks "10" if that stands before "1". Without a match the index is -1 and
        // nothing is selected.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchStartsWith));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else {
        qWarning("data exchange: control %s holds no text", qPrintable(control->objectName()));
    }
}

void DataExchange::Text(int id, QString& value) {
    if (m_failed) return;
    QWidget* control = Find(id);
    if (!control) return;
    if (!m_save) {
        WriteText(control, value);
        return;
    }
    QString text;
    if (ReadText(control, text)) value = text;
}

void DataExchange::Text(int id, std::string& value) {
    QString text = QString::fromStdString(value);
    const QString before = text;
    Text(id, text);
    // Bytes that are not valid UTF-8 do not survive the conversion to QString. Writing back only
    // when the text differs from what was converted keeps the original bytes of a field nobody
    // edited.
    if (m_save && !m_failed && text != before) value = text.toStdString();
}

// The Impl methods return true only when they have stored a value read from the control. False is
// also the normal result of filling a control, so it does not mean a refusal; m_failed tells that.
bool DataExchange::IntImpl(int id, long long& value, long long min, long long max) {
    if (m_failed) return false;
    QWidget* control = Find(id);
    if (!control) return false;
    if (!m_save) {
        WriteText(control, QString::number(value));
        return false;
    }
    QString text;
    if (!ReadText(control, text)) return false;
    long long parsed = 0;
    // Both limits are allowed values. With a range of 0 to 255, "300" parses but is refused with
    // the same message as "abc".
    if (!ParseInteger(text, parsed) || parsed < min || parsed > max) {
        Refuse(control, REFUSE_INTEGER);
        return false;
    }
    value = parsed;
    return true;
}

void DataExchange::Float(int id, float& value) {
    double wide = value;
    if (m_failed) return;
    QWidget* control = Find(id);
    if (!control) return;
    if (!m_save) {
        WriteText(control, FormatFloat(value));
        return;
    }
    QString text;
    if (!ReadText(control, text)) return;
    // The text is parsed as a double, so "1e39" is still finite here; it is refused because it
    // lies beyond the largest float, about 3.4e38.
    if (!ParseNumber(text, wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
        Refuse(control, REFUSE_NUMBER);
        return;
    }
    value = static_cast<float>(wide);
}

void DataExchange::Float(int id, double& value) {
    if (m_failed) return;
    QWidget* control = Find(id);
    if (!control) return;
    if (!m_save) {
        WriteText(control, FormatDouble(value));
        return;
    }
    QString text;
    if (!ReadText(control, text)) return;
    double parsed = 0.0;
    if (!ParseNumber(text, parsed)) {
        Refuse(control, REFUSE_NUMBER);
        return;
    }
    value = parsed;
}

// The index is the position in ids, not a control number: with {1001, 1002, 1003} and 1002
// checked, it is 1.
bool DataExchange::RadioImpl(std::initializer_list<int> ids, int& index) {
    if (m_failed) return false;
    // All the buttons are collected before one is changed, so a missing number, or one that is not
    // a button, leaves the whole set and the index as they were.
    std::vector<QAbstractButton*> buttons;
    for (int id : ids) {
        auto* button = qobject_cast<QAbstractButton*>(Find(id));
        if (!button) return false;
        buttons.push_back(button);
    }
    if (m_save) {
        // Stays -1 when no button is checked; filling with -1 in turn unchecks them all.
        index = -1;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) {
                index = static_cast<int>(i);
                break;
            }
        return true;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        QAbstractButton* button = buttons[i];
        const bool wanted = static_cast<int>(i) == index;
        // An exclusive group refuses to uncheck its checked button; lift that while setting.
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        const bool autoExclusive = button->autoExclusive();
        if (exclusive) group->setExclusive(false);
        // Radio buttons outside a group exclude their siblings through this flag, so it is lifted
        // too. Going from button 1 to button 0, both are checked for a moment, until the next
        // round unchecks button 1.
        button->setAutoExclusive(false);
        button->setChecked(wanted);
        button->setAutoExclusive(autoExclusive);
        if (exclusive) group->setExclusive(true);
    }
    return false;
}

void DataExchange::Check(int id, bool& value) {
    int state = value ? 1 : 0;
    // The value is assigned only after a read; a partially checked box, state 2, counts as true.
    if (CheckImpl(id, state)) value = state != 0;
}

// A check box gives 0, 1 or 2 for unchecked, checked and partially checked; other buttons give
// only 0 or 1.
bool DataExchange::CheckImpl(int id, int& state) {
    if (m_failed) return false;
    auto* button = qobject_cast<QAbstractButton*>(Find(id));
    if (!button) return false;
    auto* box = qobject_cast<QCheckBox*>(button);
    if (m_save) {
        state = box ? (box->checkState() == Qt::Checked            ? 1
                       : box->checkState() == Qt::PartiallyChecked ? 2
                                                                   : 0)
                    : (button->isChecked() ? 1 : 0);
        return true;
    }
    // State 2 shows as partial only in a box already set to three states. Elsewhere it ticks the
    // button, like any other nonzero state.
    if (box && state == 2 && box->isTristate())
        box->setCheckState(Qt::PartiallyChecked);
    else
        button->setChecked(state != 0);
    return false;
}

bool DataExchange::ComboIndexImpl(int id, int& index) {
    if (m_failed) return false;
    auto* combo = qobject_cast<QComboBox*>(Find(id));
    if (!combo) return false;
    if (m_save) {
        index = combo->currentIndex();
        return true;
    }
    // An index outside the list clears the selection: with three entries, 3 becomes -1, and
    // reading back then gives -1.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    return false;
}

bool DataExchange::SliderImpl(int id, int& pos) {
    if (m_failed) return false;
    auto* slider = qobject_cast<QAbstractSlider*>(Find(id));
    if (!slider) return false;
    if (m_save) {
        pos = slider->value();
        return true;
    }
    // The slider limits the position to its range: 150 on a 0 to 100 slider becomes 100, which is
    // also what a later read returns.
    slider->setValue(pos);
    return false;
}

bool DataExchange::ProgressImpl(int id, int& pos) {
    if (m_failed) return false;
    auto* bar = qobject_cast<QProgressBar*>(Find(id));
    if (!bar) return false;
    if (m_save) {
        pos = bar->value();
        return true;
    }
    // Unlike a slider, a progress bar ignores a value outside its range: 150 on a 0 to 100 bar
    // leaves the former position.
    bar->setValue(pos);
    return false;
}

}  // namespace lab
