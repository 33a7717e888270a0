// A shown Thoopscope of a fixed size on Xvfb, DST fixtures written into a temporary folder,
// and pixel helpers for assertions on what the view shows.
#pragma once

#include "DstBuilder.h"
#include "view/Thoopscope.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hoop::test {

class ViewFixture : public ::testing::Test
{
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        view_ = std::make_unique<Thoopscope>();
        view_->resize(kWidth, kHeight);
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    }

    void TearDown() override { view_.reset(); }

    QString write(const QString& name, const DstBuilder& dst)
    {
        const QString path = dir_.filePath(name);
        dst.save(QFile::encodeName(path).toStdString());
        return path;
    }

    void load(const DstBuilder& dst, bool fit = true, const QString& name = "design.dst")
    {
        const Status s = view_->loaddstfile(write(name, dst).toStdString(), fit);
        ASSERT_TRUE(s.isOk()) << s.message;
    }

    QImage grab() { return view_->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

    // Screen position of point k of block b.
    QPointF screenPoint(int b, std::size_t k) const
    {
        const TRectF& r = view_->dstrect();
        const TPoint3F& p = view_->dstfile().Graphlist()[b]->PointList()[k];
        return {(r.Left + r.Right) / 2 + p.X, (r.Top + r.Bottom) / 2 + p.Y};
    }

    static int count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& pred)
    {
        int n = 0;
        const QRect r = area.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                n += pred(image.pixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

    static bool near(QRgb p, std::uint32_t color, int tolerance)
    {
        return std::abs(qRed(p) - static_cast<int>(color & 0xFF)) <= tolerance
            && std::abs(qGreen(p) - static_cast<int>((color >> 8) & 0xFF)) <= tolerance
            && std::abs(qBlue(p) - static_cast<int>((color >> 16) & 0xFF)) <= tolerance;
    }

    static double luminance(const QImage& image, const QRect& area)
    {
        double sum = 0;
        int n = 0;
        const QRect r = area.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                sum += 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
                ++n;
            }
        }
        return n ? sum / n : 0;
    }

    QTemporaryDir dir_;
    std::unique_ptr<Thoopscope> view_;
};

} // namespace hoop::test
