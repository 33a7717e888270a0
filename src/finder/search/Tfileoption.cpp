#include "finder/search/Tfileoption.h"

namespace hoop {

bool meetsCriteria(const Tfileoption& o, const FinderCriteria& c)
{
    return (!c.stitches.on || c.stitches.contains(o.stitches))
        && (!c.colors.on || c.colors.contains(o.color))
        && (!c.width.on || c.width.contains(o.width))
        && (!c.height.on || c.height.contains(o.height))
        && (!c.keyword.on || containsKey(o.key, c.keyword.text))
        && (!c.comment.on || containsKey(o.memo, c.comment.text));
}

} // namespace hoop
