#include "Accessibility.h"

#include "Drawing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <map>

// A code is heard digit by digit: speech reads a run of digits as one number, "four trillion six
// billion ...", which no listener can check against a label. Counts in messages are shorter than
// five digits and stay numbers.
QString digitByDigit(const QString& text)
{
    QString spoken;
    int run = 0; // digits before i, in a row
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool digit = i < text.size() && text[i] >= u'0' && text[i] <= u'9';
        if (digit) {
            ++run;
            continue;
        }
        const QStringView digits = QStringView(text).mid(i - run, run);
        if (run >= 5) {
            for (qsizetype d = 0; d < digits.size(); ++d) {
                spoken += d ? QStringLiteral(" ") : QString();
                spoken += digits[d];
            }
        } else {
            spoken += digits;
        }
        // The isolates that keep a code or a path in order on screen are no text for a speech
        // engine or a braille display.
        if (i < text.size() && text[i] != QChar(0x2068) && text[i] != QChar(0x2069)) {
            spoken += text[i];
        }
        run = 0;
    }
    return spoken;
}

namespace {

// A part of the window that is no widget: it has no object of its own, and the window's interface
// is its parent.
class Part : public QAccessibleInterface {
public:
    explicit Part(QWidget& form)
        : form_(&form)
    {
    }

    bool isValid() const override { return form_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return form_ ? QAccessible::queryAccessibleInterface(form_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::State state() const override { return {}; }

protected:
    QPointer<QWidget> form_;
};

// The drawn bar code, over the area it is drawn on, named by its digits.
class BarcodeImage : public Part {
    Q_DECLARE_TR_FUNCTIONS(BarcodeImage)
public:
    BarcodeImage(QWidget& form, CurrentCode current)
        : Part(form)
        , current_(std::move(current))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const std::optional<symbol::Code> code = form_ ? current_() : std::nullopt;
        const bool made = code.has_value();
        switch (t) {
        case QAccessible::Name:
            if (made && drawing::isPlain(*code)) {
                //: The drawn bar code's name for a screen reader; %1 is its 13 digits
                return tr("EAN-13 bar code %1")
                    .arg(digitByDigit(QString::fromStdString(code->digits)));
            }
            if (made) {
                return nameOf(*code);
            }
            //: The drawn bar code's name for a screen reader before the first code
            return tr("No EAN-13 bar code yet");
        case QAccessible::Description:
            if (made) {
                //: The drawn bar code's description for a screen reader: how to copy it;
                //: "Generate check" is the button's caption, the Menu key the keyboard's
                return tr("Ctrl+C copies it on the Generate check button, and in the input box "
                          "when nothing is selected there (with text selected it copies the "
                          "text); so does the bar code menu: the Menu key or Shift+F10");
            }
            //: The drawn bar code's description before the first code; "Generate check" is the
            //: button's caption
            return tr("Generate check makes one from the twelve digits typed");
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!form_) {
            return {};
        }
        const QRect drawn = drawing::drawnBarcode(form_->devicePixelRatioF(), current_());
        return QRect(form_->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }

private:
    // The kind, the digits, the add-on and the book line, every digit on its own.
    static QString nameOf(const symbol::Code& code)
    {
        //: The drawn bar code's name for a screen reader; %1 is its kind (UPC-A, UPC-E, EAN-8 or
        //: EAN-13), %2 its digits
        QString name = tr("%1 bar code %2")
                           .arg(symbol::kindName(code.kind),
                               everyDigit(QString::fromStdString(code.digits)));
        if (!code.addOn.empty()) {
            //: After the drawn bar code's name: %1 is the 2 or 5 digits of its add-on
            name += tr(", add-on %1").arg(everyDigit(QString::fromStdString(code.addOn)));
        }
        if (!code.bookLine.isEmpty()) {
            name += QStringLiteral(", ") + everyDigit(code.bookLine);
        }
        return name;
    }

    // "ISBN 978-3-16-148410-0" as "ISBN 9 7 8 3 1 6 1 4 8 4 1 0 0": even a short group is said
    // digit by digit, and hyphens are not said at all.
    static QString everyDigit(const QString& text)
    {
        QString spoken;
        for (const QChar c : text) {
            const bool digit = c.isDigit() || c == u'X';
            if (c == u'-' || (digit && !spoken.isEmpty() && !spoken.endsWith(u' '))) {
                spoken += u' ';
            }
            if (c != u'-') {
                spoken += c;
            }
        }
        return spoken;
    }

    const CurrentCode current_;
};

// A message, at the control it is about.
class Notification : public Part {
public:
    Notification(QWidget& form, QWidget& at, const QString& text)
        : Part(form)
        , at_(&at)
        , text_(text)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override
    {
        return at_ ? QRect(at_->mapToGlobal(QPoint(0, 0)), at_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    QPointer<QWidget> at_;
    const QString text_;
};

void send(QAccessibleInterface* iface, QAccessible::Event type)
{
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// The window: a frame named by its title, with the controls, the bar code and the last message
// as children, in that order.
class FormInterface : public QAccessibleWidget {
public:
    FormInterface(QWidget& form, CurrentCode current)
        : QAccessibleWidget(&form, QAccessible::Window)
        , form_(form)
        , image_(new BarcodeImage(form, std::move(current)))
        , imageId_(QAccessible::registerAccessibleInterface(image_))
    {
    }

    ~FormInterface() override
    {
        forget(image_, imageId_);
        forget(message_, messageId_);
    }

    int childCount() const override { return controls() + 1 + (message_ ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < controls()) {
            return QAccessibleWidget::child(index);
        }
        if (index == controls()) {
            return image_;
        }
        return index == controls() + 1 ? message_ : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child == image_) {
            return controls();
        }
        if (child && child == message_) {
            return controls() + 1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    void barcodeChanged(QWidget& at, const QString& andThen)
    {
        send(image_, QAccessible::NameChanged);
        send(image_, QAccessible::DescriptionChanged);
        const QString name = image_->text(QAccessible::Name);
        announce(at,
            andThen.isEmpty()
                ? name
                //: Heard after a new code: the code's name, then more about it
                : QCoreApplication::translate("FormInterface", "%1. %2").arg(name, andThen));
    }

    void announce(QWidget& at, const QString& text)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 announces.
        QAccessibleAnnouncementEvent announcement(&at, digitByDigit(text));
        QAccessible::updateAccessibility(&announcement);
#else
        // Qt 6.4 announces nothing, and over AT-SPI sends a changed name without the new text,
        // which is what Orca speaks of such a change: nothing (tst_accessibility, atspi.py and the
        // Orca test hear messages). A notification that appears Orca speaks, with its name: each
        // message is a new one, so that no screen reader can take an old name it keeps for the new
        // one; the old one goes.
        Notification* const old = message_;
        const QAccessible::Id oldId = messageId_;
        message_ = new Notification(form_, at, digitByDigit(text));
        messageId_ = QAccessible::registerAccessibleInterface(message_);
        if (old) {
            send(old, QAccessible::ObjectDestroyed);
            forget(old, oldId);
        }
        send(message_, QAccessible::ObjectCreated);
        send(message_, QAccessible::ObjectShow);
#endif
    }

private:
    int controls() const { return QAccessibleWidget::childCount(); }

    // Deletes a part, unless Qt has already: at exit it deletes every interface it holds.
    static void forget(QAccessibleInterface* part, QAccessible::Id id)
    {
        if (part && QAccessible::accessibleInterface(id) == part) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QWidget& form_;
    // Qt's cache of interfaces owns the parts.
    BarcodeImage* const image_;
    const QAccessible::Id imageId_;
    Notification* message_ = nullptr; // none before the first message
    QAccessible::Id messageId_ = 0;
};

// A label of the window shows a code, which names it digit by digit; as Qt's own, it is named by
// its text unless given a name.
class CodeLabel : public QAccessibleWidget {
public:
    explicit CodeLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        const QString name = widget()->accessibleName();
        return digitByDigit(name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name);
    }
};

// The forms made accessible: each one's class, and how it reads its bar code.
struct Made {
    const QMetaObject* type;
    CurrentCode current;
};
std::map<const QObject*, Made>& forms()
{
    static std::map<const QObject*, Made> made;
    return made;
}

// The form's bar code, where object is a form made accessible and not yet destroyed: while it is,
// it is no longer of its class.
const CurrentCode* formsCode(const QObject* object)
{
    const auto form = forms().find(object);
    return form != forms().end() && object->metaObject() == form->second.type
        ? &form->second.current
        : nullptr;
}

QAccessibleInterface* formInterface(const QString&, QObject* object)
{
    if (!object) {
        return nullptr;
    }
    if (const CurrentCode* current = formsCode(object)) {
        return new FormInterface(*static_cast<QWidget*>(object), *current);
    }
    // The label may be read while the form makes it, before the form's member points at it.
    if (auto* label = qobject_cast<QLabel*>(object); label && formsCode(object->parent())) {
        return new CodeLabel(label);
    }
    return nullptr;
}

FormInterface* interfaceOf(QWidget& window)
{
    return dynamic_cast<FormInterface*>(QAccessible::queryAccessibleInterface(&window));
}

} // namespace

void makeAccessible(QWidget& form, CurrentCode current)
{
    static const bool installed = (QAccessible::installFactory(formInterface), true);
    Q_UNUSED(installed);
    forms()[&form] = Made { form.metaObject(), std::move(current) };
    QObject::connect(&form, &QObject::destroyed, [object = &form] { forms().erase(object); });
}

void announceBarcode(QWidget& at, const QString& andThen)
{
    if (FormInterface* iface = interfaceOf(*at.window())) {
        iface->barcodeChanged(at, andThen);
    }
}

void announce(QWidget& at, const QString& text)
{
    if (FormInterface* iface = interfaceOf(*at.window())) {
        iface->announce(at, text);
    }
}
