#include "StdCtrls.h"

#include "Forms.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace {

// Text without any half of a surrogate pair: what a maximum length cut in two, or a paste that
// came broken.
QString wholeCharacters(const QString& text)
{
    QString whole;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            whole += text[i];
            whole += text[++i];
        } else if (!text[i].isSurrogate()) {
            whole += text[i];
        }
    }
    return whole;
}

} // namespace

TEdit::TEdit(QWidget* parent)
    : TControl(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString whole = wholeCharacters(text);
        if (whole.size() != text.size()) {
            const int cursor = cursorPosition();
            setText(whole);
            setCursorPosition(std::min(cursor, int(whole.size())));
        }
    });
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
    // Some styles (Fusion among them) draw the default button and the focused one alike, so
    // focus gets the style's own focus frame, whichever way it came.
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
