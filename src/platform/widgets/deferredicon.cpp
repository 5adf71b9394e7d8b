#include "deferredicon.h"

#include <QIconEngine>

#include <memory>
#include <optional>
#include <utility>

namespace turtle {

namespace {

// Shared between an engine and its clones, so that the icon is made once.
struct Deferred
{
    std::function<QIcon()> make;
    std::optional<QIcon> icon;

    const QIcon &made()
    {
        if (!icon) {
            icon = make();
            make = nullptr;
        }
        return *icon;
    }
};

// Hands every request to the made icon, whose own engine answers it as if it were this one.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::shared_ptr<Deferred> deferred)
        : m_deferred(std::move(deferred))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_deferred->made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->made().actualSize(size, mode, state);
    }

    // QIcon asks for size times the scale in device pixels; at 1.0 the made icon's engine is
    // asked exactly that, as QIcon asks it.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->made().pixmap(size, 1.0, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->made().availableSizes(mode, state);
    }

    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new DeferredIconEngine(m_deferred); }

private:
    std::shared_ptr<Deferred> m_deferred;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make)
{
    auto deferred = std::make_shared<Deferred>();
    deferred->make = std::move(make);
    return QIcon(new DeferredIconEngine(std::move(deferred)));
}

} // namespace turtle
