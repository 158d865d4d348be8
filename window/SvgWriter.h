#ifndef SVGWRITER_H
#define SVGWRITER_H

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtPlugin>

#include <functional>

class QPainter;

// Writes an SVG document of what a drawing routine paints. It lives in a plugin loaded on the
// first copy, so that the program does not map and bind Qt SVG at start-up for a copy that may
// never come.
class SvgWriter {
public:
    virtual ~SvgWriter() = default;

    // A document `units` big in user units, `unitsPerInch` of them an inch, painted by `draw`.
    virtual QByteArray write(const QSize& units, int unitsPerInch, const QString& title,
        const QString& description, const std::function<void(QPainter&)>& draw) const = 0;
};

#define SvgWriter_iid "example.ean13.barcode.SvgWriter/1"
Q_DECLARE_INTERFACE(SvgWriter, SvgWriter_iid)

// The plugin's place: "ean13-barcode/ean13svg" under Qt's plugin folders (QT_PLUGIN_PATH, Qt's
// own, the program's folder).
namespace svgplugin {
inline constexpr char folder[] = "ean13-barcode";
inline constexpr char name[] = "ean13svg";
} // namespace svgplugin

#endif
