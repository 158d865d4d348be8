#include "Unit1.h"

#include "Accessibility.h"
#include "Drawing.h"
#include "Gestures.h"
#include "encoding/ean13_utl.h"
#include "ui_Unit1.h"

#include <cstddef>

TForm1* Form1;
std::string ean_bars;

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
}

void TForm1::enacngbClick(TObject*)
{
    std::string code = ean12in->Text();
    const std::string bars = ean13_bars(code);
    // Anything but twelve digits makes no bar code; the last one stays.
    if (bars.empty()) {
        announce(*ean12in, QStringLiteral("No bar code made: type exactly twelve digits, 0 to 9"));
        return;
    }
    ean13l->setCaption(code);
    ean_bars = bars;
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
