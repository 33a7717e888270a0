// Everything the design sheet shows besides the design itself: the choices of the print
// window (or of `hoop print`), the shop's details and the thread colours.
#pragma once

#include "print/PageLayout.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace hoop {

// The print window's check boxes (stored in config.ini, section [printer]) and its sizing.
struct PageOptions
{
    bool companyInfo = true; // "显示公司信息"
    bool designInfo = true; // "显示花样信息"
    bool colours = true; // "显示颜色"
    bool border = true; // "显示外框": the rule above the design area
    bool shading = false; // "仿真效果(不能打印)": stitches as shaded thread
    bool beginEnd = false; // "起针结束点": first and last needle position marked
    bool points = false; // "针迹点": stored only, not drawn
    bool machineCodes = false; // "机器码": stored only, not drawn

    PageSizing sizing = PageSizing::RealSize;
    PageRect region = page::kDesignArea; // for PageSizing::Region

    bool operator==(const PageOptions&) const = default;
};

// The shop's details for the header (config.ini section [companyinfo] and the logo file).
struct CompanyInfo
{
    QString name;
    QString website;
    QString email;
    QString tel;
    QImage logo; // null when there is none
    // Why the logo file there could not be used (it is left out); empty when it was read or
    // there is none.
    QString logoProblem = {};
};

struct PageContent
{
    PageOptions options;
    CompanyInfo company;
    QString designName; // the design's file name without folder and extension
    int stitches = 0; // the stitch count printed, which the user may change
    // Thread colour per colour index (red in the low byte); indices past its end take the
    // colour of their first block, or the default palette's.
    std::vector<std::uint32_t> colors;
    // The text description, one entry per line, and the top left of its first line.
    QStringList text;
    QPoint textPos = page::kTextStart;
};

} // namespace hoop
