// The EMB property-set readers on arbitrary stream bytes: the design information picked at
// fixed positions and the word scan of the summary texts.
#include "finder/readers/EmbDesignInfo.h"
#include "finder/readers/EmbSummaryInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const hoop::CodePage gbk("GBK");
    (void)hoop::parseEmbDesignInfo({data, size});
    const hoop::tbeizhuinfo texts = hoop::parseEmbSummaryInfo({data, size}, gbk);
    if (texts.biaoti.size() + texts.xiangmu.size() + texts.zuozhe.size() + texts.key.size()
            + texts.beizhu.size()
        > 4 * size) {
        __builtin_trap(); // a text can only come from the stream's own bytes
    }
    return 0;
}
