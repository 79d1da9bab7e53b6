/*
 * Finds SVG pictures in the ":/pictures" resource folder by case-insensitive name and renders them
 * to pixmaps, caching each rendering in QPixmapCache under its name, size and pixel ratio. An
 * unknown name yields an empty size or a null pixmap.
 */
#include "pictures.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace platform::pictures {

namespace {

// Lower-case name -> resource path, read once from the resource folder.
const QHash<QString, QString>& index()
{
    // A function-local static, built on first use and then shared.
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> result;
        const QDir folder(QStringLiteral(":/pictures"));
        for (const QString& file : folder.entryList({QStringLiteral("*.svg")}, QDir::Files))
            result.insert(file.chopped(4).toLower(), folder.filePath(file));
        return result;
    }();
    return paths;
}

QString pathOf(const QString& name)
{
    return index().value(name.toLower());
}

} // namespace

QSize designSize(const QString& name)
{
    const QString path = pathOf(name);
    return path.isEmpty() ? QSize() : QSvgRenderer(path).defaultSize();
}

QPixmap render(const QString& name, QSize size, qreal pixelRatio)
{
    const QString path = pathOf(name);
    if (path.isEmpty() || size.isEmpty())
        return {};
    // For example "picture:arrow:16x16@2".
    const QString key =
        QStringLiteral("picture:%1:%2x%3@%4").arg(name.toLower()).arg(size.width()).arg(size.height()).arg(pixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Sized in device pixels: 16x16 at ratio 2 gives a 32x32 pixmap, which setDevicePixelRatio()
    // makes lay out as 16x16.
    pixmap = QPixmap(size * pixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        // Stretches the picture over the whole pixmap; the painter ends with the block, before the
        // pixmap is cached.
        QSvgRenderer(path).render(&painter);
    }
    pixmap.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace platform::pictures
