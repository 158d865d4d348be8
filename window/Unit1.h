#ifndef UNIT1_H
#define UNIT1_H

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class BarcodeGestures;

class TForm1 : public TForm {
    Q_OBJECT
public:
    // Made and placed by the form description.
    TEdit* ean12in;
    TButton* enacngb;
    TLabel* ean13l;

    explicit TForm1(QWidget* parent = nullptr);
    void DrawBarcode();
    // Copy, save, print, the bar code menu and the drag.
    BarcodeGestures* gestures() const { return gestures_; }

public slots:
    void enacngbClick(TObject* Sender);
    void FormPaint(TObject* Sender);

private:
    BarcodeGestures* gestures_;
};

extern TForm1* Form1;
// The pattern of the last generated bar code; empty until the first.
extern std::string ean_bars;

#endif
