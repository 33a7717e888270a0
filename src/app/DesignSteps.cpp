#include "app/DesignSteps.h"

namespace hoop {

int findDesign(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

std::optional<int> previousDesign(const QStringList& names, const QString& name)
{
    const int i = findDesign(names, name);
    if (i <= 0) {
        return std::nullopt;
    }
    return i - 1;
}

std::optional<int> nextDesign(const QStringList& names, const QString& name)
{
    const int i = findDesign(names, name);
    if (names.isEmpty() || i == names.size() - 1) {
        return std::nullopt;
    }
    return i + 1;
}

} // namespace hoop
