#ifndef TESTS_ZBAR_H
#define TESTS_ZBAR_H

// A scanner's reading of an image, by zbar's library.
#include <QImage>
#include <QString>
#include <QStringList>

#include <zbar.h>

// Each symbol found as "EAN-13:…", its symbology's name and its data, one line a symbol; empty
// when zbar finds nothing. With family, the decoders zbar leaves off are on: UPC-A (else read as
// its EAN-13), UPC-E, EAN-8 and the 2- and 5-digit add-ons.
inline QString zbarSymbols(const QImage& image, bool family = false)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull()) {
        return {};
    }
    // zbar takes the rows without padding.
    QByteArray pixels;
    for (int y = 0; y < grey.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    }
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    if (family) {
        for (const zbar::zbar_symbol_type_t type : { zbar::ZBAR_UPCA, zbar::ZBAR_UPCE,
                 zbar::ZBAR_EAN8, zbar::ZBAR_EAN2, zbar::ZBAR_EAN5 }) {
            zbar::zbar_image_scanner_set_config(scanner, type, zbar::ZBAR_CFG_ENABLE, 1);
        }
    }
    zbar::zbar_image_t* zimage = zbar::zbar_image_create();
    zbar::zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(zimage, unsigned(grey.width()), unsigned(grey.height()));
    zbar::zbar_image_set_data(zimage, pixels.constData(), unsigned(pixels.size()), nullptr);
    QStringList read;
    if (zbar::zbar_scan_image(scanner, zimage) > 0) {
        for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(zimage); symbol;
             symbol = zbar::zbar_symbol_next(symbol)) {
            read << QLatin1String(zbar::zbar_get_symbol_name(zbar::zbar_symbol_get_type(symbol)))
                    + QLatin1Char(':') + QString::fromUtf8(zbar::zbar_symbol_get_data(symbol));
        }
    }
    zbar::zbar_image_destroy(zimage);
    zbar::zbar_image_scanner_destroy(scanner);
    return read.join(QLatin1Char('\n'));
}

// The data alone, as a scanner types it; empty when zbar finds nothing.
inline QString zbarRead(const QImage& image)
{
    QStringList data;
    for (const QString& symbol : zbarSymbols(image).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        data << symbol.section(QLatin1Char(':'), 1);
    }
    return data.join(QLatin1Char('\n'));
}

#endif
