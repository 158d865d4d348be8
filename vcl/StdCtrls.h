#ifndef VCL_STDCTRLS_H
#define VCL_STDCTRLS_H

#include "Controls.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>
#include <string>

// What an edit box does with text that comes in at once.
enum class TPasteAction { Refuse, Insert, ReplaceAll };

// An edit box that keeps MaxLength itself, in characters (code points), on every way text comes
// in: typed, pasted, dropped, or set as a whole by code or an assistive technology's text
// interface. Text that does not fit whole is refused, never cut.
class TEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
    std::string Text() const { return text().toStdString(); }

    int MaxLength() const { return maxLength_; }
    // The form description's maxLength arrives here too.
    void setMaxLength(int characters);
    // How many more characters fit at the cursor, a selection counting as free.
    int Room() const;

    // Text typed, by a key or an input method, on its way in. The handler may change Key, or empty
    // it to refuse it; what then does not fit is refused.
    std::function<void(TObject* Sender, std::string& Key)> OnKeyPress;
    // Text that comes in at once: pasted (Ctrl+V, Shift+Insert, the box's menu, the middle
    // button's primary selection) or dropped. Room is how many characters fit where it goes. The
    // handler sets Text to what goes in and says how; without a handler, text that fits goes in.
    // Text set as a whole (QLineEdit::setText, which the form description and Qt's accessible
    // interface call) comes here too, as a paste over all of the box's text; only clearing the box
    // does not.
    std::function<TPasteAction(TObject* Sender, std::string& Text, int Room)> OnPaste;
    // The text has changed, whichever way, once it is what the box keeps.
    std::function<void(TObject* Sender)> OnChange;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Text typed: what the handler makes of it, and whether that fits.
    bool typed(QString& text);
    // Text that comes in at once, at the cursor or, dropped, at dropAt; false when refused.
    bool arrive(const QString& text, std::optional<int> dropAt = std::nullopt);
    void pasteFrom(QClipboard::Mode mode);
    void insertAsOneStep(const QString& text);
    void endUndoStep();
    void changed(const QString& text);

    int maxLength_ = 32767;
    // The text as the box's own ways in left it.
    QString kept_;
    // The change under way is the box's own (an edit), not a text set as a whole.
    bool edited_ = false;
    // Putting the kept text back, or settling a text set as a whole: no change of its own.
    bool settling_ = false;
};

class TButton : public TControl<QPushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void Click(TObject* Sender);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TLabel : public TControl<QLabel> {
    Q_OBJECT
public:
    using TControl::TControl;
    std::string Caption() const { return text().toStdString(); }
    void setCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
};

#endif
