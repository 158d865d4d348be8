#include "Unit1.h"

#include "encoding/ean13_utl.h"
#include "ui_Unit1.h"

#include <cstddef>

TForm1* Form1;
std::string ean_bars;

namespace {

bool isGuardModule(std::size_t i)
{
    return i == 1 || i == 3 || i == 47 || i == 49 || i == 93 || i == 95;
}

// Characters first..last (1-based) of text, or as many of them as text has.
std::string characters(const std::string& text, std::size_t first, std::size_t last)
{
    return first <= text.size() ? text.substr(first - 1, last - first + 1) : std::string();
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    Ui::TForm1 form;
    form.setupUi(this);
    ean12in = form.ean12in;
    enacngb = form.enacngb;
    ean13l = form.ean13l;
}

void TForm1::enacngbClick(TObject*)
{
    std::string code = ean12in->Text();
    const std::string bars = ean13_bars(code);
    // Anything but twelve digits makes no bar code; the last one stays.
    if (bars.empty()) {
        return;
    }
    ean13l->setCaption(code);
    ean_bars = bars;
    DrawBarcode();
}

void TForm1::FormPaint(TObject*) { DrawBarcode(); }

void TForm1::DrawBarcode()
{
    Canvas->Pen->Width = 4;
    const int w = Canvas->Pen->Width;
    Canvas->Font->Name = "Courier";
    Canvas->Font->Size = 9 * w;
    Canvas->Font->Style = TFontStyles() << fsBold;

    const std::string caption = ean13l->Caption();
    for (std::size_t i = 1; i <= ean_bars.size(); ++i) {
        Canvas->Pen->Color = ean_bars[i - 1] == '0' ? clWhite : clBlack;
        // Each piece of text goes just before the guard bar it follows, so later bars cover
        // its background.
        if (i == 49) {
            Canvas->TextOut(w * 99 + 1, 200, characters(caption, 8, 13));
        }
        if (i == 3) {
            Canvas->TextOut(w * 53 + 1, 200, characters(caption, 2, 7));
        }
        if (i == 1) {
            Canvas->TextOut(w * 40 + 1, 200, characters(caption, 1, 1));
        }
        const int x = w * (int(i) + 50);
        Canvas->MoveTo(x, 100);
        Canvas->LineTo(x, isGuardModule(i) ? 220 : 200);
    }
}
