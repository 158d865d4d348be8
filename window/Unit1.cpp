#include "Unit1.h"

#include "Accessibility.h"
#include "Drawing.h"
#include "Gestures.h"
#include "encoding/ean13_utl.h"
#include "input/Input.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

#include <cstddef>

TForm1* Form1;
std::string ean_bars;

namespace {

std::u32string u32(const std::string& utf8)
{
    return QString::fromStdString(utf8).toStdU32String();
}
std::string utf8(const std::u32string& text)
{
    return QString::fromStdU32String(text).toStdString();
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    makeFormsAccessible();
    Ui::TForm1 form;
    form.setupUi(this);
    ean12in = form.ean12in;
    enacngb = form.enacngb;
    ean13l = form.ean13l;
    gestures_ = new BarcodeGestures(*this);
    addKeyboardMenus(*this);
    ean12in->OnKeyPress
        = [this](TObject* sender, std::string& key) { ean12inKeyPress(sender, key); };
    ean12in->OnPaste = [this](TObject* sender, std::string& text, int room) {
        return ean12inPaste(sender, text, room);
    };
    connect(ean12in, &QLineEdit::textChanged, this, [this] { refused_.clear(); });
}

void TForm1::tell(const QString& message)
{
    // Below the box, clear of the box and the label. Given the box's area, which the point is just
    // outside of, Qt takes every message as a new one: a repeated message shows its full time.
    QToolTip::showText(
        ean12in->mapToGlobal(QPoint(0, ean12in->height())), message, ean12in, ean12in->rect());
    announce(*ean12in, message);
    qApp->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A message goes on the next key, other than a modifier alone.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock) {
            qApp->removeEventFilter(this);
            QToolTip::hideText();
        }
    }
    return TForm::eventFilter(watched, event);
}

// Digits of any script go in as 0-9, spaces and hyphens not at all, as from a paste. A key the full
// box refuses says why.
void TForm1::ean12inKeyPress(TObject*, std::string& key)
{
    const std::u32string typed = input::typed(u32(key));
    key = utf8(typed);
    if (typed.size() <= std::size_t(ean12in->Room())) {
        return;
    }
    key.clear();
    const QString text = ean12in->text();
    const bool atEnd = !ean12in->hasSelectedText() && ean12in->cursorPosition() == text.size();
    const input::Refusal refusal = input::refuseTyped(text.toStdU32String(), typed, atEnd);
    if (refusal.wrongCheckDigit) {
        refused_ = refusal.message;
    }
    tell(QString::fromStdU32String(refusal.message));
}

// A paste or a drop is cleaned and read; what does not go in whole says why.
TPasteAction TForm1::ean12inPaste(TObject*, std::string& text, int room)
{
    const input::Arrival arrival = input::arrive(u32(text), std::size_t(room));
    switch (arrival.action) {
    case input::Arrival::Keep:
        refused_ = arrival.message;
        tell(QString::fromStdU32String(arrival.message));
        return TPasteAction::Refuse;
    case input::Arrival::Insert:
        refused_.clear();
        text = utf8(arrival.text);
        return TPasteAction::Insert;
    case input::Arrival::Replace:
        refused_.clear();
        text = utf8(arrival.text);
        // What was made of text that was more than the code is said.
        if (!arrival.message.empty()) {
            tell(QString::fromStdU32String(arrival.message));
        }
        return TPasteAction::ReplaceAll;
    }
    return TPasteAction::Refuse;
}

void TForm1::enacngbClick(TObject*)
{
    std::string code = ean12in->Text();
    const std::string bars = refused_.empty() ? ean13_bars(code) : std::string();
    // Anything but twelve digits makes no bar code, nor does the text left in the box by a refusal:
    // the last bar code stays, and the user is told why.
    if (bars.empty()) {
        const std::u32string why
            = refused_.empty() ? input::whyNoCode(u32(code)) : input::heldBack(refused_);
        tell(QString::fromStdU32String(input::notGenerated(why, barcode_.has_value())));
        return;
    }
    ean13l->setCaption(code);
    ean_bars = bars;
    barcode_ = symbol::Code { code, bars };
    gestures_->barcodeChanged();
    DrawBarcode();
    announceBarcode(*this);
}

void TForm1::FormPaint(TObject*) { DrawBarcode(); }

void TForm1::DrawBarcode()
{
    using namespace drawing;
    Canvas->Pen->Width = moduleWidth;
    const int w = Canvas->Pen->Width;
    Canvas->Font->Name = digitFace;
    Canvas->Font->Size = digitSize * w;
    Canvas->Font->Style = TFontStyles() << fsBold;

    const std::string caption = ean13l->Caption();
    for (std::size_t i = 1; i <= ean_bars.size(); ++i) {
        Canvas->Pen->Color = ean_bars[i - 1] == '0' ? clWhite : clBlack;
        // Each piece of text goes just before the guard bar it follows, so that the bar is drawn
        // over the text's background.
        for (const DigitPiece& piece : digitPieces) {
            if (i == piece.beforeModule) {
                Canvas->TextOut(w * piece.at + textNudge, textTop, characters(caption, piece));
            }
        }
        const int x = w * (int(i) + moduleOffset);
        Canvas->MoveTo(x, barTop);
        Canvas->LineTo(x, isGuardModule(i) ? guardBottom : barBottom);
    }
}
