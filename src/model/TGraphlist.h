// An ordered list of colour blocks. It refers to blocks; it never owns or frees them.
#pragma once

#include "model/TGraphObject.h"

#include <algorithm>
#include <vector>

namespace hoop {

class TGraphlist
{
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    // The block at index; requires 0 <= index < Count().
    TGraphObject* GetItems(int index) const { return items_[static_cast<std::size_t>(index)]; }
    TGraphObject* operator[](int index) const { return GetItems(index); }

    // Appends item unless it is already listed; returns its index either way.
    int Add(TGraphObject* item)
    {
        const auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) {
            return static_cast<int>(it - items_.begin());
        }
        items_.push_back(item);
        return Count() - 1;
    }

    // Removes the first occurrence of the block found at index (does not free it).
    void Delete(int index)
    {
        if (index < 0 || index >= Count()) {
            return;
        }
        TGraphObject* item = items_[static_cast<std::size_t>(index)];
        items_.erase(std::find(items_.begin(), items_.end(), item));
    }

    // First and last block; null when the list is empty.
    TGraphObject* First() const { return items_.empty() ? nullptr : items_.front(); }
    TGraphObject* Last() const { return items_.empty() ? nullptr : items_.back(); }

    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class Tembs;
    std::vector<TGraphObject*> items_;
};

} // namespace hoop
