#include "Print.h"

#include "Saving.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace print {

namespace {

    // Qt 6.4 has no public way to give a job CUPS options, and CUPS scales a page to fit its
    // paper unless told not to, which would print the symbol below its nominal size (tst_print's
    // printedOnQueue measures it). Qt's CUPS print engine takes the options as this property,
    // names and values in turn: the key is Qt's own private PPK_CupsOptions, through which its
    // print dialog sets them.
    constexpr auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

    // The leading number of a resolution as CUPS writes one: "203dpi", "300x300dpi".
    int leadingNumber(const QString& value)
    {
        const auto number
            = QRegularExpression(QStringLiteral("^(\\d+)(?:x\\d+)?dpi$")).match(value);
        return number.hasMatch() ? number.captured(1).toInt() : 0;
    }

    // libcups, loaded when a print first asks for a queue's resolution: linked, its start-up
    // (GnuTLS, Kerberos, Avahi) cost every run of the command line some 14 ms and the window
    // 3.3 MiB, though Qt's own print support loads it anyway once a print dialog opens.
    struct Cups {
        decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
        decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
        decltype(&::cupsFindDestDefault) findDestDefault = nullptr;
        decltype(&::ippGetResolution) getResolution = nullptr;
        decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
        decltype(&::cupsFreeDests) freeDests = nullptr;
        decltype(&::ippNewRequest) newRequest = nullptr;
        decltype(&::ippAddString) addString = nullptr;
        decltype(&::cupsDoRequest) doRequest = nullptr;
        decltype(&::ippFindAttribute) findAttribute = nullptr;
        decltype(&::ippDelete) deleteIpp = nullptr;
        bool ok = false;

        static const Cups& loaded()
        {
            static const Cups cups = [] {
                Cups c;
                QLibrary library(QStringLiteral("cups"), 2);
                if (!library.load()) {
                    return c;
                }
                const auto find = [&library](auto& function, const char* name) {
                    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                        library.resolve(name));
                    return function != nullptr;
                };
                c.ok = find(c.getNamedDest, "cupsGetNamedDest")
                    && find(c.copyDestInfo, "cupsCopyDestInfo")
                    && find(c.findDestDefault, "cupsFindDestDefault")
                    && find(c.getResolution, "ippGetResolution")
                    && find(c.freeDestInfo, "cupsFreeDestInfo")
                    && find(c.freeDests, "cupsFreeDests") && find(c.newRequest, "ippNewRequest")
                    && find(c.addString, "ippAddString") && find(c.doRequest, "cupsDoRequest")
                    && find(c.findAttribute, "ippFindAttribute") && find(c.deleteIpp, "ippDelete");
                return c;
            }();
            return cups;
        }
    };

    int perInch(const Cups& cups, ipp_attribute_t* resolution)
    {
        int y = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int x = cups.getResolution(resolution, 0, &y, &units);
        return units == IPP_RES_PER_INCH ? x : qRound(x * 2.54);
    }

    // The local queue's default resolution, asked for alone: the scheduler's whole description of
    // a queue (every size of its PPD) took a print half again as long. 0 where there is no such
    // local queue.
    int localDefault(const Cups& cups, const QString& queue)
    {
        ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(queue);
        cups.addString(
            request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
        cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
            "printer-resolution-default");
        int dpi = 0;
        if (ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/")) {
            if (ipp_attribute_t* attr
                = cups.findAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
                dpi = perInch(cups, attr);
            }
            cups.deleteIpp(response);
        }
        return dpi;
    }

    // Any other destination CUPS knows: an instance, a printer found on the network.
    int destinationDefault(const Cups& cups, const QString& name)
    {
        cups_dest_t* dest
            = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.toLocal8Bit().constData(), nullptr);
        if (!dest) {
            return 0;
        }
        int dpi = 0;
        if (cups_dinfo_t* info = cups.copyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            if (ipp_attribute_t* attr
                = cups.findDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
                dpi = perInch(cups, attr);
            }
            cups.freeDestInfo(info);
        }
        cups.freeDests(1, dest);
        return dpi;
    }

    // The resolution the queue prints at: the one chosen in the print dialog's properties, else
    // the queue's default (its PPD's, as CUPS gives it); 0 where there is none. Qt 6.4 gives a
    // printer of high resolution 1200 dpi whatever its driver says.
    int queueResolution(QPrinter& printer)
    {
        const QStringList options = printer.printEngine()->property(cupsOptionsKey).toStringList();
        for (qsizetype at = 0; at + 1 < options.size(); at += 2) {
            if (options[at] == QLatin1String("Resolution")
                || options[at] == QLatin1String("printer-resolution")) {
                return leadingNumber(options[at + 1]);
            }
        }
        const Cups& cups = Cups::loaded();
        if (!cups.ok) {
            return 0;
        }
        const int local = localDefault(cups, printer.printerName());
        return local > 0 ? local : destinationDefault(cups, printer.printerName());
    }

} // namespace

void askNotToScale(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return;
    }
    QPrintEngine* engine = printer.printEngine();
    QStringList options = engine->property(cupsOptionsKey).toStringList();
    const std::pair<QString, QString> wanted[]
        = { { QStringLiteral("print-scaling"), QStringLiteral("none") },
              { QStringLiteral("fit-to-page"), QStringLiteral("false") } };
    for (const auto& [name, value] : wanted) {
        qsizetype at = 0;
        while (at + 1 < options.size() && options[at] != name) {
            at += 2;
        }
        if (at + 1 < options.size()) {
            options[at + 1] = value;
        } else {
            options.resize(at);
            options << name << value;
        }
    }
    engine->setProperty(cupsOptionsKey, options);
}

symbol::Dots dots(QPrinter& printer, double reduction)
{
    // A file has no dots: the resolution Qt writes it at is no printer's.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return {};
    }
    const int queue = queueResolution(printer);
    return symbol::dots(queue > 0 ? queue : printer.resolution(), reduction);
}

namespace {
    QSizeF sizeIn(const symbol::Dots& d, const symbol::Code& code)
    {
        return d.module > 0 ? QSizeF(symbol::size(d.module, code)) * 25.4 / d.dpi
                            : symbol::nominalMillimetres(code);
    }
} // namespace

QSizeF size(QPrinter& printer, const symbol::Code& code) { return sizeIn(dots(printer), code); }

Printed symbol(QPrinter& printer, const symbol::Code& code, double reduction, symbol::Dots* used)
{
    // Asked once: each question to the scheduler takes some milliseconds of the print.
    const symbol::Dots d = dots(printer, reduction);
    if (used) {
        *used = d;
    }
    // Never scaled down to fit: the symbol comes out at its size or not at all.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF needs = sizeIn(d, code);
    if (area.width() < needs.width() || area.height() < needs.height()) {
        return Printed::AreaTooSmall;
    }
    askNotToScale(printer);
    if (d.module > 0) {
        // Drawn in the printer's own dots.
        printer.setResolution(d.dpi);
    }
    // The painter's origin is the top left corner of the printable area.
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Printed::NotOpened;
    }
    if (d.module > 0) {
        // A CUPS raster driver's dots start at the printer's own margins (its PPD's
        // ImageableArea); Qt's origin is the margins chosen, rounded to whole device pixels
        // (Qt 6.4's PDF engine, tst_print's labelPrinterDots): on to the next whole dot.
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QPageLayout::Point);
        const QPointF corner = QPointF(layout.paintRectPixels(d.dpi).topLeft())
            - QPointF(layout.minimumMargins().left(), layout.minimumMargins().top()) * d.dpi / 72.0;
        painter.translate(
            std::ceil(corner.x() - 1e-6) - corner.x(), std::ceil(corner.y() - 1e-6) - corner.y());
        symbol::draw(painter, d.module, code, d.reduction);
    } else {
        symbol::drawNominal(painter, code, int(std::lround(reduction * 100)));
    }
    painter.end();
    return Printed::Yes;
}

std::optional<labels::Stock> setStockPage(QPrinter& printer, const labels::Stock& stock)
{
    QPageSize page = stock.page;
    // A4 and Letter Qt finds by name. A maker's label in millimetres against a driver's in whole
    // points: 36 x 89 mm is DYMO's 99012, which CUPS's sample driver has as 101 x 252 pt (35.6 x
    // 88.9 mm). Of two of one size the first, not its borderless twin.
    if (printer.outputFormat() == QPrinter::NativeFormat && page.id() == QPageSize::Custom) {
        double nearest = 1.0 + 1e-9;
        const QSizeF wanted = stock.pageSize();
        for (const QPageSize& own :
            QPrinterInfo::printerInfo(printer.printerName()).supportedPageSizes()) {
            const QSizeF size = own.size(QPageSize::Millimeter);
            const double off = std::max(
                std::abs(size.width() - wanted.width()), std::abs(size.height() - wanted.height()));
            if (off < nearest) {
                nearest = off;
                page = own;
            }
        }
    }
    if (!printer.setPageSize(page)) {
        return std::nullopt;
    }
    // The margins of the printer chosen before stay with a page of the next one's (Qt 6.4).
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
    labels::Stock printed = stock;
    const bool roll = stock.perSheet() == 1 && stock.margin.isNull()
        && std::abs(stock.label.width() - stock.pageSize().width()) < 0.01
        && std::abs(stock.label.height() - stock.pageSize().height()) < 0.01;
    if (roll) {
        printed.page = page;
        printed.label = page.size(QPageSize::Millimeter);
        printed.pitch = printed.label;
    }
    return printed;
}

namespace {
    // Where the labels dialog keeps its choices too: the organisation's and program's name.
    QString reductionKey(const QPrinter& printer)
    {
        const QString name
            = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
        return name.isEmpty() ? QStringLiteral("print/reduction")
                              : QStringLiteral("print/printers/%1/reduction")
                                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(name)));
    }
} // namespace

double keptReduction(const QPrinter& printer)
{
    // Never more than the field takes, whatever the file says.
    return std::clamp(saving::settings()->value(reductionKey(printer)).toDouble(), 0.0, 0.15);
}

void keepReduction(const QPrinter& printer, double reduction)
{
    saving::settings()->setValue(reductionKey(printer), reduction);
}

QWidget* optionsTab(QPrintDialog& dialog)
{
    auto* tab = new QWidget;
    //: The print dialog's tab of the bar code's own options
    tab->setWindowTitle(QCoreApplication::translate("Print", "Bar code"));
    auto* form = new QFormLayout(tab);
    auto* box = new QDoubleSpinBox(tab);
    box->setObjectName(QStringLiteral("reduction"));
    box->setDecimals(3);
    box->setRange(0, 0.15);
    box->setSingleStep(0.01);
    //: After the bar width reduction: the unit, millimetres, with its space
    box->setSuffix(QCoreApplication::translate("Print", " mm"));
    box->setValue(keptReduction(*dialog.printer()));
    //: A field's label: how much narrower to print every bar, for a printer that prints bars too
    //: wide; the letter after & is its Alt key
    auto* label = new QLabel(QCoreApplication::translate("Print", "Bar width &reduction:"), tab);
    label->setBuddy(box);
    box->setAccessibleName(QCoreApplication::translate("Print", "Bar width reduction"));
    form->addRow(label, box);
    QPrintDialog* const at = &dialog;
    QObject::connect(&dialog, &QDialog::accepted, box,
        [at, box] { keepReduction(*at->printer(), box->value()); });
    return tab;
}

} // namespace print
