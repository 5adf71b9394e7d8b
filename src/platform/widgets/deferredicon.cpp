#include "deferredicon.h"

#include <QIconEngine>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace turtle {

namespace {

// Shared between an engine and its clones, so that each picture is made once.
class Deferred
{
public:
    Deferred(QList<int> extents, std::function<QPixmap(int)> makePicture)
        : m_extents(std::move(extents)), m_makePicture(std::move(makePicture))
    {
    }

    // The icon of every picture, in the order given, as it would have been set outright.
    const QIcon &whole()
    {
        if (!m_whole) {
            m_whole.emplace();
            for (int extent : std::as_const(m_extents))
                m_whole->addPixmap(picture(extent));
        }
        return *m_whole;
    }

    // For a request of exactly one picture's size, an icon of that picture alone: any icon
    // holding it gives it for that size unscaled, in every mode, so the others are not
    // needed. A picture that came out another size than asked would not be picked alone, so
    // then, as for any other request, the whole icon.
    const QIcon &forRequest(const QSize &size)
    {
        if (!m_whole && size.width() == size.height() && m_extents.contains(size.width())) {
            auto single = m_singles.find(size.width());
            if (single == m_singles.end()) {
                const QPixmap alone = picture(size.width());
                if (alone.size() != size || alone.devicePixelRatio() != 1.0)
                    return whole();
                single = m_singles.emplace(size.width(), QIcon(alone)).first;
            }
            return single->second;
        }
        return whole();
    }

private:
    QPixmap picture(int extent)
    {
        auto made = m_pictures.find(extent);
        if (made == m_pictures.end())
            made = m_pictures.emplace(extent, m_makePicture(extent)).first;
        return made->second;
    }

    QList<int> m_extents;
    std::function<QPixmap(int)> m_makePicture;
    std::map<int, QPixmap> m_pictures;
    std::map<int, QIcon> m_singles;
    std::optional<QIcon> m_whole;
};

// Hands every request to an icon of the pictures it needs, whose own engine answers it as if
// it were this one.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::shared_ptr<Deferred> deferred)
        : m_deferred(std::move(deferred))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_deferred->whole().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->forRequest(size).actualSize(size, mode, state);
    }

    // QIcon asks for size times the scale in device pixels; at 1.0 the made icon's engine is
    // asked exactly that, as QIcon asks it.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->forRequest(size).pixmap(size, 1.0, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->whole().availableSizes(mode, state);
    }

    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new DeferredIconEngine(m_deferred); }

private:
    std::shared_ptr<Deferred> m_deferred;
};

} // namespace

QIcon deferredIcon(QList<int> extents, std::function<QPixmap(int extent)> makePicture)
{
    return QIcon(new DeferredIconEngine(
        std::make_shared<Deferred>(std::move(extents), std::move(makePicture))));
}

} // namespace turtle
