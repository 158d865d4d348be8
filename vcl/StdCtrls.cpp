#include "StdCtrls.h"

#include "Accessible.h"
#include "Forms.h"

#include <QChildEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace {

// Characters, not UTF-16 units: an emoji is one.
int characters(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        n += !(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
    }
    return n;
}

// A key that Qt's line edit types into the box rather than takes as a command, as Qt decides it.
bool typesText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar c = text[0];
    if (c.category() == QChar::Other_Format) {
        return true;
    }
    if (event.modifiers() == Qt::ControlModifier
        || event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

// Alt with a key is a command (a button's mnemonic, a menu's key), never text, though Qt's line
// edit types the key's character where no shortcut takes it (Qt 6.4). AltGr, which types
// characters on many layouts, is no Alt: X11 reports it as GroupSwitch, Windows as Ctrl+Alt.
bool isAltChord(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)
        && !event.text().isEmpty();
}

// UTF-8 for the handlers; half of a character, from a broken paste, becomes U+FFFD.
std::string utf8(const QString& text)
{
    return QString::fromStdU32String(text.toStdU32String()).toStdString();
}

} // namespace

TEdit::TEdit(QWidget* parent)
    : TControl(parent)
{
    makeLineEditsAccessible();
    // Every edit tells Qt's line edit so before the text's change; setText does not.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::textChanged, this, &TEdit::changed);
}

// Qt's own limit stays at its largest: it would cut a text set as a whole before the box could
// judge it, and every way in keeps MaxLength here.
void TEdit::setMaxLength(int characters) { maxLength_ = characters; }

void TEdit::changed(const QString& text)
{
    if (settling_) {
        return;
    }
    if (!std::exchange(edited_, false) && !text.isEmpty()) {
        // Set as a whole, by code or through an assistive technology's text interface: the box
        // takes it back and reads it as a paste over all of its text.
        settling_ = true;
        QLineEdit::setText(kept_);
        settling_ = false;
        selectAll();
        if (arrive(text)) {
            // As setText leaves a box: nothing to undo, the cursor at the end.
            settling_ = true;
            QLineEdit::setText(this->text());
            settling_ = false;
        }
        return;
    }
    kept_ = text;
    if (OnChange) {
        OnChange(this);
    }
}

int TEdit::Room() const
{
    return std::max(0, maxLength_ - characters(text()) + characters(selectedText()));
}

bool TEdit::event(QEvent* event)
{
    // The box's own menu, whoever makes it, pastes as every other paste does. Qt 6.4's menu
    // connects its Paste straight to QLineEdit::paste, past the input rules, by the old string
    // connection (newer Qt by a function pointer): both are taken back (tst_form1's boxKeeps,
    // "the box's menu" rows).
    if (event->type() == QEvent::ChildPolished) {
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) {
            for (QAction* action : menu->actions()) {
                if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
                    || disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
                    connect(action, &QAction::triggered, this,
                        [this] { pasteFrom(QClipboard::Clipboard); });
                }
            }
        }
    }
    return TControl::event(event);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the primary selection on X11, as in Qt.
        const bool primary = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteFrom(primary ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (isAltChord(*event)) {
        // No shortcut took it: it goes to the window, and nothing goes in.
        event->ignore();
        return;
    }
    if (!typesText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString text = event->text();
    if (!typed(text)) {
        event->accept();
        return;
    }
    if (text == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat(),
        ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QString text = event->commitString();
    if (isReadOnly() || text.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (!typed(text)) {
        text.clear();
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(text, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the primary selection where the press put the cursor, as in Qt.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dropEvent(QDropEvent* event)
{
    // Dragged text is copied, even within the box.
    const QString text = event->mimeData()->text();
    if (isReadOnly() || text.isNull()
        || !arrive(text, cursorPositionAt(event->position().toPoint()))) {
        event->ignore();
    } else {
        event->acceptProposedAction();
    }
    // The drop ends the drag's caret in the box, as Qt's own drop does.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
}

bool TEdit::typed(QString& text)
{
    if (OnKeyPress) {
        std::string key = utf8(text);
        OnKeyPress(this, key);
        text = QString::fromStdString(key);
    }
    return !text.isEmpty() && characters(text) <= Room();
}

void TEdit::pasteFrom(QClipboard::Mode mode) { arrive(QGuiApplication::clipboard()->text(mode)); }

bool TEdit::arrive(const QString& text, std::optional<int> dropAt)
{
    // A drop goes in at the drop, whatever is selected.
    const int room = dropAt ? std::max(0, maxLength_ - characters(this->text())) : Room();
    std::string in = utf8(text);
    const TPasteAction action = OnPaste ? OnPaste(this, in, room) : TPasteAction::Insert;
    const QString inText = QString::fromStdString(in);
    switch (action) {
    case TPasteAction::Refuse:
        return false;
    case TPasteAction::Insert:
        if (characters(inText) > room) {
            return false;
        }
        if (dropAt) {
            setCursorPosition(*dropAt);
        }
        break;
    case TPasteAction::ReplaceAll:
        if (characters(inText) > maxLength_) {
            return false;
        }
        selectAll();
        break;
    }
    insertAsOneStep(inText);
    return true;
}

// One undo step, as Qt's own paste makes; insert() alone would join the typing next to it.
void TEdit::insertAsOneStep(const QString& text)
{
    endUndoStep();
    insert(text);
    endUndoStep();
}

// Moving the cursor is what ends an undo step in Qt's line edit (removing a selection does too).
void TEdit::endUndoStep()
{
    if (hasSelectedText() || text().isEmpty()) {
        return;
    }
    const int at = cursorPosition();
    setCursorPosition(at == 0 ? 1 : at - 1);
    setCursorPosition(at);
}

TButton::TButton(QWidget* parent)
    : TControl(parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        emit Click(this);
        if (auto* form = qobject_cast<TForm*>(window())) {
            form->handlerReturned();
        }
    });
}

void TButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Some styles (Qt 6.4's Fusion among them) draw the default button and the focused one alike,
    // so focus gets the style's own focus frame, whichever way it came (tst_form1's
    // focusedButtonLooksDifferent).
    QStyleOptionButton button;
    initStyleOption(&button);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    focus.backgroundColor = palette().color(QPalette::Button);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
