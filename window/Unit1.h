#ifndef UNIT1_H
#define UNIT1_H

#include "symbol/BookLine.h"
#include "symbol/Symbol.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

class BarcodeGestures;

class TForm1 : public TForm {
    Q_OBJECT
public:
    // Made and placed by the form description.
    TEdit* ean12in;
    TButton* enacngb;
    TLabel* ean13l;
    // The message line, and the offer in it to make a UPC-A number's EAN-13.
    TLabel* msgl;
    TButton* upcb;

    explicit TForm1(QWidget* parent = nullptr);
    void DrawBarcode();
    // The code of the last generation, as it made it; nothing before the first. What leaves the
    // window (copy, drag, save, print) and what a screen reader hears of it come from here.
    const std::optional<symbol::Code>& barcode() const { return barcode_; }
    // Copy, save, print, the bar code menu and the drag.
    BarcodeGestures* gestures() const { return gestures_; }
    // Every message of the window: one line in the window, clear of the controls and the bar
    // code, until the box's text is edited or Generate check is pressed; and heard by a screen
    // reader.
    void tell(const QString& message);
    // The kind the box takes and Generate makes, chosen in the bar code menu and remembered; the
    // add-on every code gets, chosen there too, or none.
    ean::Kind kind() const { return kind_; }
    void setKind(ean::Kind kind);
    // The same, chosen by the user: remembered for the next start.
    void chooseKind(ean::Kind kind);
    const std::string& addOn() const { return addOn_; }
    // Asks for the add-on's digits, and takes them where the kind takes them.
    void askAddOn();

public slots:
    void enacngbClick(TObject* Sender);
    void upcbClick(TObject* Sender);
    void FormPaint(TObject* Sender);

protected:
    bool event(QEvent* event) override;

private:
    void ean12inKeyPress(TObject* Sender, std::string& Key);
    TPasteAction ean12inPaste(TObject* Sender, std::string& Text, int Room);
    void ean12inChange(TObject* Sender);
    // The message line shows message, about the box's text `about`; another text takes it away.
    void showMessage(const QString& message, const QString& about);
    // The message line's text, and the offer at its end while there is one.
    void showLine(const QString& text);
    // What the message line says while the offer stands: message, if any, then the offer's
    // sentence.
    QString offerLine(const QString& message) const;
    // Whether text fits the message line's rows beside the offer.
    bool fitsLine(const QString& text) const;
    // The message line says that the twelve digits just made also read as a UPC-A number, and
    // offers to make that number's EAN-13.
    void offerUpcA(const QString& twelve, const QString& message);
    void fitToScreen();
    // Generate for the kinds the form's rules for twelve digits are not for.
    std::optional<symbol::Code> makeOtherKind();
    TPasteAction otherKindPaste(std::string& text, int room);
    // An EAN-13 with the add-on chosen, and a book's line where its prefix has one; note says why
    // the line is not hyphenated, where it is not.
    symbol::Code withAddOnAndLine(symbol::Code code, QString& note);
    void showCode(symbol::Code code);
    int kindLength() const;
    // The box's name for a screen reader: what the kind takes.
    QString boxName() const;
    void remade();
    static void fitCaption(QPushButton& button);

    BarcodeGestures* gestures_;
    ean::Kind kind_ = ean::Kind::Ean13;
    std::string addOn_;
    // Read on the first book's code.
    std::optional<book::Ranges> ranges_;
    std::optional<symbol::Code> barcode_;
    // The symbol as drawn for barcode_ at pictureModule_ device pixels a module; null until drawn.
    QImage picture_;
    int pictureModule_ = 0;
    // The box's text the message is about.
    QString messageAbout_;
    // The twelve digits the offer makes, and what the message line says of them.
    QString offered_;
    QString notice_;
    // The message line as designed; the offer takes its end.
    QRect messageArea_;
    // The box's name as designed, for EAN-13.
    QString designedBoxName_;

    // While the box still holds the text from before a refusal, which is not what the user meant:
    // what Generate says instead of making its code.
    QString heldBack_;
};

extern TForm1* Form1;
// The pattern of the last generated bar code; empty until the first.
extern std::string ean_bars;

#endif
