#include "TestPage.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

namespace labels {

namespace {

    constexpr double line = 0.2 * unitsPerMm; // thin enough to place to a tenth of a millimetre
    constexpr double cross = 3 * unitsPerMm; // each arm of the centre mark

    // Ticks every millimetre inward from the page's top and left edges, longer every 5 and 10,
    // numbered every 10.
    void paintRuler(QPainter& painter, QSizeF page)
    {
        QFont font;
        font.setPixelSize(qRound(2.5 * unitsPerMm));
        painter.setFont(font);
        const auto tick = [](int mm) {
            return (mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5) * unitsPerMm;
        };
        for (int mm = 1; mm < page.width(); ++mm) {
            const double x = mm * unitsPerMm;
            painter.drawLine(QPointF(x, 0), QPointF(x, tick(mm)));
            if (mm % 10 == 0) {
                painter.drawText(
                    QPointF(x + 0.5 * unitsPerMm, 4 * unitsPerMm), QString::number(mm));
            }
        }
        for (int mm = 1; mm < page.height(); ++mm) {
            const double y = mm * unitsPerMm;
            painter.drawLine(QPointF(0, y), QPointF(tick(mm), y));
            if (mm % 10 == 0) {
                painter.drawText(
                    QPointF(0.5 * unitsPerMm, y - 0.5 * unitsPerMm), QString::number(mm));
            }
        }
    }

} // namespace

void paintTestPage(QPainter& painter, const Job& job)
{
    const Stock& stock = job.stock;
    painter.save();
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (int label = 1; label <= stock.perSheet(); ++label) {
        const QPointF corner = (stock.labelCorner(label) + job.offset) * unitsPerMm;
        const QSizeF size = stock.label * unitsPerMm;
        // Inside the label, so that its edge is the outline's outer edge.
        painter.drawRect(QRectF(corner, size).adjusted(line / 2, line / 2, -line / 2, -line / 2));
        const QPointF centre = corner + QPointF(size.width(), size.height()) / 2;
        painter.drawLine(centre - QPointF(cross, 0), centre + QPointF(cross, 0));
        painter.drawLine(centre - QPointF(0, cross), centre + QPointF(0, cross));
    }
    paintRuler(painter, stock.pageSize());
    painter.restore();
}

QByteArray testPagePdf(const Job& job)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(job.stock.page, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QStringLiteral("Test page, %1").arg(job.stock.name));
    writer.setCreator(QStringLiteral("Project1"));
    QPainter painter(&writer);
    const double scale = writer.logicalDpiX() / (25.4 * unitsPerMm);
    painter.scale(scale, scale);
    paintTestPage(painter, job);
    painter.end();
    return pdf;
}

} // namespace labels
