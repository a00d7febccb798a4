#pragma once

// Moves dialog member fields to and from their controls, control by control, the way the
// framework's data exchange does.
//
//     class CMyDlg : public lab::CDialog {
//     public:
//         int m_points = 61;
//         float m_halfAngle = 30.0f;
//         int m_detector = 0;
//     protected:
//         void DoDataExchange(lab::DataExchange& dx) override {
//             dx.Int(1028, m_points);
//             dx.Float(1026, m_halfAngle);
//             dx.Radio({1024, 1025}, m_detector);
//         }
//     };
//
//     if (!dlg.UpdateData(true)) return;   // refused: message shown, control focused
//     dlg.UpdateData(false);               // fields -> controls
//
// Saving (controls -> fields) refuses text that is not a whole integer with
// "Tapez un nombre entier." and text that is not a number with "Tapez un nombre."; the message
// goes through the prompt service, the offending control gets the focus with its text selected,
// the fields after it are left untouched and UpdateData returns false. Fields before it keep
// the values already read, as with the framework.
//
// Which widget each call accepts:
//   Text:   QLineEdit, QLabel, QPlainTextEdit, QTextEdit, QAbstractButton, QGroupBox, QComboBox
//           (editable: its edit text; drop-down list: the entry with that text). Shown texts
//           drop the '\r' of "\r\n".
//   Int, Float: QLineEdit, QLabel (load only), QComboBox edit text. Floats show with "%.6g"
//           (doubles "%.15g") in the programs' number format.
//   Radio:  the buttons listed, first = 0; -1 means none checked.
//   Check:  QAbstractButton, 0 / 1 (2 = partially checked for tristate boxes).
//   ComboIndex: QComboBox current index, -1 for none.
//   Slider: QAbstractSlider value.  Progress: QProgressBar value.

#include <QString>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <string>

class QWidget;

namespace lab {

inline constexpr const char* REFUSE_INTEGER =
    QT_TRANSLATE_NOOP("lab::DataExchange", "Tapez un nombre entier.");
inline constexpr const char* REFUSE_NUMBER =
    QT_TRANSLATE_NOOP("lab::DataExchange", "Tapez un nombre.");

// Parsing used by the exchange, exposed for code that reads a text itself. Leading and
// trailing blanks are allowed; anything else after the number refuses the text. A number may
// use the decimal comma as well as the point.
bool ParseInteger(const QString& text, long long& value);
bool ParseNumber(const QString& text, double& value);
QString FormatFloat(float value);
QString FormatDouble(double value);

// The exchange's refusal of a control's text, for a check a dialog makes itself: the message as
// a warning through the prompt service, then the control focused with its text selected.
void RefuseControl(QWidget* dialog, QWidget* control, const QString& message);

class DataExchange {
public:
    DataExchange(QWidget* dialog, bool save) : m_dialog(dialog), m_save(save) {}

    bool Saving() const { return m_save; }
    bool Failed() const { return m_failed; }

    void Text(int id, QString& value);
    void Text(int id, std::string& value);  // UTF-8

    template <std::integral T>
    void Int(int id, T& value) {
        long long wide = value;
        if (IntImpl(id, wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()))
            value = static_cast<T>(wide);
    }
    void Float(int id, float& value);
    void Float(int id, double& value);

    template <std::integral T>
    void Radio(std::initializer_list<int> ids, T& value) {
        int index = static_cast<int>(value);
        if (RadioImpl(ids, index)) value = static_cast<T>(index);
    }
    template <std::integral T>
    void Check(int id, T& value) {
        int state = static_cast<int>(value);
        if (CheckImpl(id, state)) value = static_cast<T>(state);
    }
    void Check(int id, bool& value);
    template <std::integral T>
    void ComboIndex(int id, T& value) {
        int index = static_cast<int>(value);
        if (ComboIndexImpl(id, index)) value = static_cast<T>(index);
    }
    template <std::integral T>
    void Slider(int id, T& value) {
        int pos = static_cast<int>(value);
        if (SliderImpl(id, pos)) value = static_cast<T>(pos);
    }
    template <std::integral T>
    void Progress(int id, T& value) {
        int pos = static_cast<int>(value);
        if (ProgressImpl(id, pos)) value = static_cast<T>(pos);
    }

private:
    QWidget* Find(int id);
    void Refuse(QWidget* control, const char* message);
    // Each returns true when the field was read from the control (saving, no refusal).
    bool IntImpl(int id, long long& value, long long min, long long max);
    bool RadioImpl(std::initializer_list<int> ids, int& index);
    bool CheckImpl(int id, int& state);
    bool ComboIndexImpl(int id, int& index);
    bool SliderImpl(int id, int& pos);
    bool ProgressImpl(int id, int& pos);
    bool ReadText(QWidget* control, QString& text) const;
    void WriteText(QWidget* control, const QString& text) const;

    QWidget* m_dialog;
    bool m_save;
    bool m_failed = false;
};

}  // namespace lab
