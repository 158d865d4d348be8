#include "Dots.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>

#include <cmath>

namespace symbol {

namespace {

    // The messages' translations are found under this context.
    struct Printing {
        Q_DECLARE_TR_FUNCTIONS(Printing)
    };

    constexpr double smallest = 0.8; // of the nominal module, as the standard allows
    constexpr double largest = 2.0;

    double dotsOf(double mm, int dpi) { return mm / 25.4 * dpi; }

    QString title(const Code& code)
    {
        return QStringLiteral("EAN-13 %1").arg(QString::fromStdString(code.digits));
    }

} // namespace

Dots dots(int dpi, double reduction, double magnification)
{
    Dots d;
    d.dpi = dpi;
    if (dpi <= 0) {
        return d;
    }
    const double nominal = nominalModuleMicrometres / 1000.0;
    // A hair of slack, so that a bound that is a whole number of dots is taken.
    const int least = int(std::ceil(dotsOf(nominal * smallest, dpi) - 1e-9));
    const int most = int(std::floor(dotsOf(nominal * largest, dpi) + 1e-9));
    if (least > most) {
        return d;
    }
    d.module = qBound(least, int(std::lround(dotsOf(nominal * magnification, dpi))), most);
    d.reduction = int(std::lround(dotsOf(reduction, dpi)));
    return d;
}

QString describe(const Dots& d)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // %Ln, as the other numbers of the line: in one digit system (ar_EG's Arabic-Indic digits).
    //: %1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer's
    //: resolution in dots per inch
    QString text
        = Printing::tr("%1 mm per module (%2 %): %Ln dot(s) at %3 dpi", nullptr, d.module)
              .arg(locale.toString(d.moduleMillimetres(), 'f', 3),
                  locale.toString(qRound(d.magnification() * 100)), locale.toString(d.dpi));
    if (d.reduction > 0) {
        //: After the module: the bar width reduction in dots and in mm
        text += QStringLiteral("; ")
            + Printing::tr("bars %Ln dot(s) narrower (%1 mm)", nullptr, d.reduction)
                  .arg(locale.toString(d.reduction * 25.4 / d.dpi, 'f', 3));
    }
    return text;
}

QString describeReduction(double reduction)
{
    return Printing::tr("bars %1 mm narrower").arg(QLocale().toString(reduction, 'f', 2));
}

QByteArray png(const Code& code, int module, const Target& target)
{
    if (target.dpi <= 0) {
        // A pixel is a module's share of the nominal 0.33 mm.
        const double pixel = nominalModuleMicrometres / 1000.0 / module;
        return png(code, module, int(std::lround(target.reduction / pixel)));
    }
    const Dots d = dots(target.dpi, target.reduction);
    return png(code, d.module, d.reduction, d.dpi);
}

QByteArray svg(const Code& code, const Target& target)
{
    if (target.dpi <= 0) {
        return svg(code, int(std::lround(target.reduction * 100)));
    }
    const Dots d = dots(target.dpi, target.reduction);
    QByteArray svg;
    QBuffer buffer(&svg);
    const QSize units = size(d.module);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(units);
    generator.setViewBox(QRect(QPoint(0, 0), units));
    generator.setResolution(d.dpi); // a unit a dot
    generator.setTitle(title(code));
    generator.setDescription(QStringLiteral("%1 bar code at %2 dots a module for %3 dpi")
                                 .arg(kindName(code.kind))
                                 .arg(d.module)
                                 .arg(d.dpi));
    QPainter painter(&generator);
    draw(painter, d.module, code, d.reduction);
    painter.end();
    return svg;
}

QByteArray pdf(const Code& code, const Target& target)
{
    if (target.dpi <= 0) {
        return pdf(code, int(std::lround(target.reduction * 100)));
    }
    const Dots d = dots(target.dpi, target.reduction);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(d.dpi); // a unit a dot
    // Whole points, rounded up so that the page takes the whole symbol.
    const QSizeF points = QSizeF(size(d.module)) * 72.0 / d.dpi;
    writer.setPageLayout(
        QPageLayout(QPageSize(QSize(qCeil(points.width() - 1e-6), qCeil(points.height() - 1e-6)),
                        QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title(code));
    writer.setCreator(QStringLiteral("Project1"));
    QPainter painter(&writer);
    // A PDF page's origin is its bottom left corner, and its height whole points: down by the
    // part of a dot that leaves every edge a whole number of dots above the origin.
    const double height = writer.pageLayout().fullRectPoints().height() * d.dpi / 72.0;
    painter.translate(0, height - std::floor(height + 1e-6));
    draw(painter, d.module, code, d.reduction);
    painter.end();
    return pdf;
}

} // namespace symbol
