/*
 * Renders a caller's drawing as SVG bytes in memory. The caller gives the size in its own units,
 * the units per inch, a title, a description and a function that paints. A painter opened on an
 * SVG generator that writes into a buffer runs that function, then ends before the bytes are
 * returned.
 */
#include "window/SvgWriter.h"

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

class SvgPlugin : public QObject, public SvgWriter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SvgWriter_iid)
    Q_INTERFACES(SvgWriter)

public:
    QByteArray write(const QSize& units, int unitsPerInch, const QString& title,
        const QString& description, const std::function<void(QPainter&)>& draw) const override
    {
        QByteArray svg;
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(units);
        // The view box spans exactly the given size, so one painted unit is one SVG user unit.
        generator.setViewBox(QRect(QPoint(0, 0), units));
        generator.setResolution(unitsPerInch);
        generator.setTitle(title);
        generator.setDescription(description);
        QPainter painter(&generator);
        draw(painter);
        // Ending the painter finishes the SVG document in the buffer; returning before this would
        // give incomplete output.
        painter.end();
        return svg;
    }
};

#include "SvgPlugin.moc"
