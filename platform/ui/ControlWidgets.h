#pragma once
// The widgets behind the basic controls (platform code only). Each keeps
// what the control's object needs on the widget itself, so that every
// object wrapping it sees the same state.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace platform::ui {

// Single-line edit; paints the owner's overlay after itself.
class LineEditWidget : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Multi-line edit; its text property speaks CR LF line breaks.
class TextEditWidget : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString loomerText READ WindowText WRITE SetWindowText)
public:
    explicit TextEditWidget(QWidget* parent);
    QString WindowText() const;
    void SetWindowText(const QString& text);
    int limit = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ComboBoxWidget : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString loomerText READ WindowText WRITE SetWindowText)
public:
    using QComboBox::QComboBox;
    QString WindowText() const { return currentText(); }
    void SetWindowText(const QString& text);
    void showPopup() override;
    void hidePopup() override;
    bool sorted = false;
};

class ListBoxWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ListBoxWidget(QWidget* parent);
    // Set while the program (not a person) changes the selection or checks.
    bool programmatic = false;
    bool sorted = false;
    bool checkList = false;
};

// CR LF ⇄ the widget's LF, and positions between the two.
QString ToWidgetText(const QString& text);
QString FromWidgetText(const QString& text);
int ToWidgetPosition(const QString& widgetText, int position);
int FromWidgetPosition(const QString& widgetText, int position);

}  // namespace platform::ui
