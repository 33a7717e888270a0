// Stepping to the previous or next design of the folder list (dstnamelist) from the design
// shown (dstname). Plain functions over the names, so the rules are easy to check.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace hoop {

// Index of the first name equal to `name` without regard to case; -1 when absent.
int findDesign(const QStringList& names, const QString& name);

// The entry before `name`; none on the first entry or when `name` is not listed.
std::optional<int> previousDesign(const QStringList& names, const QString& name);

// The entry after `name`; none on the last entry or for an empty list. A name that is not
// listed steps to the first entry.
std::optional<int> nextDesign(const QStringList& names, const QString& name);

} // namespace hoop
