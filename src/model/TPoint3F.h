// Stitch points of the design model and the array type the colour blocks hold them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace hoop {

// One stitch point: model units relative to the design centre, y downwards, already
// multiplied by the model's scale; Z is the DST control byte of the record, unchanged.
struct TPoint3F
{
    float X;
    float Y;
    std::uint8_t Z;
};

// A point with two float coordinates.
struct TPointF
{
    float X = 0;
    float Y = 0;
};

// A rectangle of float edges; y grows downwards.
struct TRectF
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    float width() const { return Right - Left; }
    float height() const { return Bottom - Top; }
};

// A reference-counted array of points. Copying a TPointList shares the array: writing a point
// through any copy changes it for every holder (the model scales its points in place).
class TPointList
{
public:
    TPointList() = default;

    // An array of `count` points whose values are left for the caller to write.
    static TPointList uninitialized(std::size_t count)
    {
        TPointList list;
        if (count > 0) {
            list.points_ = std::make_shared_for_overwrite<TPoint3F[]>(count);
            list.size_ = count;
        }
        return list;
    }

    // `count` points starting at `offset` inside `storage`, sharing its ownership: one
    // allocation can hold the points of many lists.
    static TPointList slice(
        const std::shared_ptr<TPoint3F[]>& storage, std::size_t offset, std::size_t count)
    {
        TPointList list;
        list.points_ = std::shared_ptr<TPoint3F[]>(storage, storage.get() + offset);
        list.size_ = count;
        return list;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    TPoint3F* data() const { return points_.get(); }
    TPoint3F& operator[](std::size_t i) const { return points_[static_cast<std::ptrdiff_t>(i)]; }
    TPoint3F* begin() const { return data(); }
    TPoint3F* end() const { return data() + size_; }
    const TPoint3F& front() const { return points_[0]; }
    const TPoint3F& back() const { return points_[static_cast<std::ptrdiff_t>(size_ - 1)]; }

    // Whether two lists share one array.
    bool sameArray(const TPointList& other) const { return points_ == other.points_; }

private:
    std::shared_ptr<TPoint3F[]> points_;
    std::size_t size_ = 0;
};

} // namespace hoop
