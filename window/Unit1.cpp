#include "Unit1.h"

#include "Accessibility.h"
#include "Drawing.h"
#include "Gestures.h"
#include "Saving.h"
#include "encoding/ean13_utl.h"
#include "input/Bidi.h"
#include "input/Input.h"
#include "ui_Unit1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>
#include <cstddef>

TForm1* Form1;
std::string ean_bars;

namespace {

// The kind is remembered by its name, which the command line's -s takes too.
const char kindKey[] = "window/kind";

} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    makeAccessible(*this, [this] { return barcode_; });
    Ui::TForm1 form;
    form.setupUi(this);
    ean12in = form.ean12in;
    enacngb = form.enacngb;
    ean13l = form.ean13l;
    msgl = form.msgl;
    upcb = form.upcb;
    messageArea_ = msgl->geometry();
    designedBoxName_ = ean12in->accessibleName();
    fitCaption(*enacngb);
    // Under a right-to-left language the window keeps its designed geometry and the code reads
    // left to right in the box, the label and the drawing; only the message line, which is
    // sentences, runs in the language's direction.
    setLayoutDirection(Qt::LeftToRight);
    msgl->setLayoutDirection(QGuiApplication::layoutDirection());
    upcb->setLayoutDirection(QGuiApplication::layoutDirection());
    // A label aligns its text by the text's first letters; the line keeps the language's side
    // whatever a message starts with (a file's path, a code, a text not yet translated).
    if (QGuiApplication::isRightToLeft()) {
        msgl->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    }
    gestures_ = new BarcodeGestures(*this, *ean12in, [this] { return barcode_; });
    connect(gestures_, &BarcodeGestures::told, this, &TForm1::tell);
    connect(gestures_, &BarcodeGestures::kindChosen, this, &TForm1::chooseKind);
    connect(gestures_, &BarcodeGestures::addOnAsked, this, &TForm1::askAddOn);
    ean12in->OnKeyPress
        = [this](TObject* sender, std::string& key) { ean12inKeyPress(sender, key); };
    ean12in->OnPaste = [this](TObject* sender, std::string& text, int room) {
        return ean12inPaste(sender, text, room);
    };
    ean12in->OnChange = [this](TObject* sender) { ean12inChange(sender); };
    setKind(symbol::kindNamed(saving::settings()->value(QLatin1String(kindKey)).toString())
                .value_or(ean::Kind::Ean13));
    fitToScreen();
}

void TForm1::chooseKind(ean::Kind kind)
{
    saving::settings()->setValue(QLatin1String(kindKey), symbol::kindName(kind));
    setKind(kind);
}

void TForm1::setKind(ean::Kind kind)
{
    gestures_->showKind(kind);
    if (kind == kind_) {
        return;
    }
    kind_ = kind;
    ean12in->setMaxLength(kindLength());
    ean12in->setAccessibleName(boxName());
    remade();
}

QString TForm1::boxName() const
{
    switch (kind_) {
    case ean::Kind::Ean13:
        break;
    case ean::Kind::UpcA:
        //: The input box's name, as a screen reader says it, while it takes UPC-A numbers
        return tr("UPC-A number, 11 or 12 digits");
    case ean::Kind::UpcE:
        //: The input box's name while it takes UPC-E numbers
        return tr("UPC-E number, 6 to 8 digits");
    case ean::Kind::Ean8:
        //: The input box's name while it takes EAN-8 numbers
        return tr("EAN-8 number, 7 or 8 digits");
    }
    return designedBoxName_;
}

int TForm1::kindLength() const
{
    switch (kind_) {
    case ean::Kind::Ean13:
        break;
    case ean::Kind::UpcA:
        return 12;
    case ean::Kind::UpcE:
    case ean::Kind::Ean8:
        return 8;
    }
    return input::codeLength;
}

// A new kind or add-on is shown at once on the code in the box, where there is one shown already:
// what is drawn is what leaves.
void TForm1::remade()
{
    if (barcode_) {
        enacngbClick(nullptr);
    }
}

void TForm1::askAddOn()
{
    QInputDialog dialog(this);
    //: The title of the dialog that asks for the add-on
    dialog.setWindowTitle(tr("Add-on"));
    //: In the add-on dialog: books carry a 5-digit price, magazines a 2-digit issue
    dialog.setLabelText(tr("The add-on's 2 or 5 digits, or none:"));
    dialog.setTextValue(QString::fromStdString(addOn_));
    dialog.setLayoutDirection(QGuiApplication::layoutDirection());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString digits = input::typed(dialog.textValue());
    if (!digits.isEmpty()) {
        const QString why = input::whyNoAddOn(kind_, digits);
        if (!why.isEmpty()) {
            tell(why);
            return;
        }
    }
    addOn_ = digits.toStdString();
    remade();
}

// A caption longer in translation than what the style leaves of the designed button for it widens
// the button into the free space on its right; its place, its height and its least width stay as
// designed.
void TForm1::fitCaption(QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    option.text = button.text();
    const int room
        = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    const int needs = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    if (needs > room) {
        button.resize(button.width() + needs - room, button.height());
    }
}

bool TForm1::event(QEvent* event)
{
    // The least size follows the screen's device pixel ratio, as the drawing does.
    if (event->type() == QEvent::Show && windowHandle()) {
        connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::fitToScreen,
            Qt::UniqueConnection);
        fitToScreen();
    }
    return TForm::event(event);
}

// The least the window may be: the bar code with its digits and the message line whole, and beyond
// them the margin the controls keep from the window's top left corner.
void TForm1::fitToScreen()
{
    const QRect whole = drawing::drawnBarcode(devicePixelRatioF(), barcode_).united(messageArea_);
    const int margin = ean12in->x();
    setMinimumSize(whole.right() + 1 + margin, whole.bottom() + 1 + margin);
}

void TForm1::tell(const QString& message)
{
    // While the offer stands, the box still holds the twelve digits it is about: a later message
    // goes before the offer rather than in its place, for the code shown is still another
    // article's number too.
    if (!offered_.isEmpty()) {
        showLine(offerLine(message));
    } else {
        showMessage(message, ean12in->text());
    }
    announce(*msgl, message);
}

void TForm1::showMessage(const QString& message, const QString& about)
{
    offered_.clear();
    notice_.clear();
    messageAbout_ = about;
    showLine(message);
}

QString TForm1::offerLine(const QString& message) const
{
    // The number offered is what the offer is about, so it is always shown whole. A long message
    // takes the offer's short sentence, and is itself cut short only where even that does not fit.
    //: A message, then the UPC-A offer that stays after it in the message line
    const auto line = [&message](const QString& notice, const QString& shown) {
        return message.isEmpty() ? notice : tr("%1. %2").arg(shown, notice);
    };
    if (fitsLine(line(notice_, message))) {
        return line(notice_, message);
    }
    const QString code = offered_ + QString::fromStdString(ean13_check(offered_.toStdString()));
    //: The UPC-A offer's sentence made short to fit the message line; %1 is the 13-digit code
    //: the offer makes. The code must stay whole
    const QString brief = tr("Also UPC-A: EAN-13 %1").arg(input::isolated(code));
    const QFontMetrics metrics = msgl->fontMetrics();
    QString shown = message;
    for (int width = metrics.horizontalAdvance(message); !fitsLine(line(brief, shown)) && width > 0;
         width -= metrics.averageCharWidth()) {
        shown = metrics.elidedText(message, Qt::ElideRight, width);
    }
    return line(brief, shown);
}

bool TForm1::fitsLine(const QString& text) const
{
    // As showLine lays it out: beside the offer, wrapped within the rows of the message line.
    upcb->adjustSize();
    const QFontMetrics metrics = msgl->fontMetrics();
    const int width = messageArea_.width() - upcb->width();
    const QRect needs = metrics.boundingRect(
        QRect(0, 0, width, messageArea_.height() * 4), Qt::TextWordWrap, text);
    return needs.height() <= messageArea_.height();
}

void TForm1::showLine(const QString& text)
{
    msgl->setText(text);
    if (offered_.isEmpty()) {
        msgl->setGeometry(messageArea_);
        upcb->hide();
        return;
    }
    // The offer right after the text where the line holds both, else at the line's end; its
    // caption on the text's first row. After is to the left in a right-to-left language.
    const int gap = 6;
    upcb->adjustSize();
    const int room = messageArea_.width();
    const int advance = msgl->fontMetrics().horizontalAdvance(text);
    const int width = advance + gap + upcb->width() <= room ? advance + gap : room - upcb->width();
    const QRect line(messageArea_.topLeft(), QSize(width, messageArea_.height()));
    const QRect offer(
        QPoint(line.right() + 1, line.y() + (msgl->fontMetrics().height() - upcb->height()) / 2),
        upcb->size());
    const Qt::LayoutDirection direction = msgl->layoutDirection();
    msgl->setGeometry(QStyle::visualRect(direction, messageArea_, line));
    upcb->setGeometry(QStyle::visualRect(direction, messageArea_, offer));
    upcb->show();
}

void TForm1::offerUpcA(const QString& twelve, const QString& message)
{
    showMessage(QString(), ean12in->text());
    offered_ = input::upcA(twelve);
    notice_ = input::alsoUpcA(twelve);
    // Named by the code it makes, which a screen reader says digit by digit.
    //: The UPC-A offer's name for a screen reader: %1 is the 13-digit code it makes
    upcb->setAccessibleName(digitByDigit(
        tr("Make EAN-13 %1")
            .arg(offered_ + QString::fromStdString(ean13_check(offered_.toStdString())))));
    showLine(offerLine(message));
}

// An edit takes the message away, unless the message is about the text the edit made.
void TForm1::ean12inChange(TObject*)
{
    heldBack_.clear();
    if (ean12in->text() != messageAbout_) {
        showMessage(QString(), QString());
    }
}

// Digits of any script go in as 0-9, spaces and hyphens not at all, as from a paste. A key the full
// box refuses says why.
void TForm1::ean12inKeyPress(TObject*, std::string& key)
{
    const QString typed = input::typed(QString::fromStdString(key));
    key = typed.toStdString();
    if (typed.size() <= ean12in->Room()) {
        return;
    }
    key.clear();
    const QString text = ean12in->text();
    if (kind_ != ean::Kind::Ean13) {
        tell(input::readKind(kind_, text + typed).message);
        return;
    }
    const bool atEnd = !ean12in->hasSelectedText() && ean12in->cursorPosition() == text.size();
    const input::Refusal refusal = input::refuseTyped(text, typed, atEnd);
    if (refusal.wrongCheckDigit) {
        heldBack_ = input::heldBack(true);
    }
    tell(refusal.message);
}

// A paste or a drop is cleaned and read; what does not go in whole says why.
TPasteAction TForm1::ean12inPaste(TObject*, std::string& text, int room)
{
    if (kind_ != ean::Kind::Ean13) {
        return otherKindPaste(text, room);
    }
    const input::Arrival arrival = input::arrive(QString::fromStdString(text), room);
    switch (arrival.action) {
    case input::Arrival::Keep:
        heldBack_ = input::heldBack(false);
        tell(arrival.message);
        return TPasteAction::Refuse;
    case input::Arrival::Insert:
        heldBack_.clear();
        text = arrival.text.toStdString();
        return TPasteAction::Insert;
    case input::Arrival::Replace:
        heldBack_.clear();
        text = arrival.text.toStdString();
        // What was made of text that was more than the code is said, and stays with that code.
        if (!arrival.message.isEmpty()) {
            showMessage(arrival.message, arrival.text);
            announce(*msgl, arrival.message);
        }
        return TPasteAction::ReplaceAll;
    }
    return TPasteAction::Refuse;
}

// The other kinds take their own counts of digits, with or without their check digit; a UPC-A
// number pasted for UPC-E goes in as the eight digits it prints.
TPasteAction TForm1::otherKindPaste(std::string& text, int room)
{
    const input::Reading reading = input::readKind(kind_, QString::fromStdString(text));
    heldBack_.clear();
    if (!reading.code.isEmpty()) {
        text = reading.code.size() <= kindLength()
            ? reading.code.toStdString()
            : ean::encode(kind_, reading.code.toStdString()).digits;
        return TPasteAction::ReplaceAll;
    }
    const QString digits = input::typed(QString::fromStdString(text));
    const bool allDigits
        = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits.isEmpty() && allDigits && digits.size() <= room) {
        text = digits.toStdString();
        return TPasteAction::Insert;
    }
    tell(reading.message);
    return TPasteAction::Refuse;
}

std::optional<symbol::Code> TForm1::makeOtherKind()
{
    const input::Reading reading = input::readKind(kind_, ean12in->text());
    if (reading.code.isEmpty()) {
        tell(input::notGenerated(reading.message, barcode_.has_value()));
        return std::nullopt;
    }
    std::optional<symbol::Code> code = symbol::make(kind_, reading.code.toStdString(), addOn_);
    if (!code) {
        tell(input::notGenerated(
            input::whyNoAddOn(kind_, QString::fromStdString(addOn_)), barcode_.has_value()));
    }
    return code;
}

void TForm1::showCode(symbol::Code code)
{
    ean13l->setCaption(code.digits);
    ean_bars = code.bars;
    barcode_ = std::move(code);
    picture_ = QImage();
    gestures_->barcodeChanged();
    fitToScreen();
    DrawBarcode();
}

void TForm1::enacngbClick(TObject*)
{
    if (kind_ != ean::Kind::Ean13) {
        if (std::optional<symbol::Code> code = makeOtherKind()) {
            showCode(std::move(*code));
            showMessage(QString(), QString());
            announceBarcode(*ean13l);
        }
        return;
    }
    const std::string twelve = ean12in->Text();
    std::string code = twelve;
    const std::string bars = heldBack_.isEmpty() ? ean13_bars(code) : std::string();
    // Anything but twelve digits makes no bar code, nor does the text left in the box by a refusal:
    // the last bar code stays, and the user is told why.
    if (bars.empty()) {
        const QString why
            = heldBack_.isEmpty() ? input::whyNoCode(QString::fromStdString(code)) : heldBack_;
        tell(input::notGenerated(why, barcode_.has_value()));
        return;
    }
    QString note;
    showCode(withAddOnAndLine(symbol::Code { code, bars, ean::Kind::Ean13, {}, {}, {} }, note));
    // The twelve make their own code. Where they are also a whole UPC-A number, that number's
    // EAN-13 is another article's: it is offered, and heard with the new code.
    if (input::upcA(QString::fromStdString(twelve)).isEmpty()) {
        showMessage(note, ean12in->text());
        announceBarcode(*ean13l, note);
        return;
    }
    offerUpcA(QString::fromStdString(twelve), note);
    //: Heard after a new code: %1 says that the twelve digits also read as a UPC-A number and
    //: names its EAN-13; the key is the UPC-A offer's (Make it) Alt key
    announceBarcode(*ean13l, tr("%1. Alt+M makes it").arg(msgl->text()));
}

// The offer taken: the box holds the UPC-A number's EAN-13 without its check digit, and makes it.
void TForm1::upcbClick(TObject*)
{
    const QString twelve = offered_;
    if (twelve.isEmpty()) {
        return;
    }
    ean12in->setText(twelve);
    ean12in->setFocus();
    enacngb->click();
}

symbol::Code TForm1::withAddOnAndLine(symbol::Code code, QString& note)
{
    code.addOn = addOn_;
    code.addOnBars = ean::addOnBars(addOn_);
    const QString digits = QString::fromStdString(code.digits);
    if (digits.startsWith(QLatin1String("97"))) {
        if (!ranges_) {
            ranges_ = book::Ranges::installed();
        }
        const book::Line line = book::line(digits, *ranges_);
        code.bookLine = line.text;
        // The command line's reason names its option, which the window has not.
        note = !line.message.isEmpty() && ranges_->notInstalled()
            ? tr("The ISBN is not hyphenated: the ISBN agency's ranges are not installed "
                 "(Debian's python3-stdnum has them)")
            : line.message;
    }
    return code;
}

void TForm1::FormPaint(TObject*) { DrawBarcode(); }

void TForm1::DrawBarcode()
{
    using namespace drawing;
    Canvas->Transform = placement(devicePixelRatioF());
    if (barcode_ && !isPlain(*barcode_)) {
        // Whole device pixels a module, as the copy's picture.
        const int module = std::max(1, qRound(symbolModule * devicePixelRatioF()));
        // Made once a code and screen: a book line's text, drawn as outlines, costs more than a
        // click may, and the click's own call would make it a second time.
        if (picture_.isNull() || pictureModule_ != module) {
            picture_ = QImage(symbol::size(module, *barcode_), QImage::Format_RGB32);
            QPainter painter(&picture_);
            symbol::draw(painter, module, *barcode_);
            painter.end();
            picture_.setDevicePixelRatio(qreal(module) / symbolModule);
            pictureModule_ = module;
        }
        const QRect area = drawnSymbol(*barcode_);
        Canvas->Draw(area.x(), area.y(), picture_);
        return;
    }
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
        for (const symbol::DigitPiece& piece : symbol::digitPieces) {
            if (i == piece.beforeModule) {
                Canvas->TextOut(digitsLeft(w, piece), textTop, symbol::characters(caption, piece));
            }
        }
        const int x = w * (int(i) + moduleOffset);
        Canvas->MoveTo(x, barTop);
        Canvas->LineTo(x, isGuardModule(i) ? guardBottom : barBottom);
    }
}
