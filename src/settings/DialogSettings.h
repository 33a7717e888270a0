// The values the settings dialog edits (sections general and sequin of config.ini): what the
// dialog reads when shown, the rule a save must pass, and the save itself. Plain functions; the
// dialog only moves values between these and its controls.
#pragma once

#include "model/Status.h"
#include "settings/core/FabricFiles.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hoop {

// The dialog's values, starting at its designed ones.
struct DialogSettings
{
    QString editor;
    bool isfabric = false;
    QString fabricname;
    std::uint32_t fabriccolor = 0xFFFFFF;
    std::uint32_t backcolor = 0xEEEEEE;
    QString size1 = QStringLiteral("5"); // outer sequin diameter, mm, as typed
    QString size2 = QStringLiteral("1.5"); // inner (hole) diameter, mm, as typed
    std::uint32_t sequincolor = 0xB4B4B4;
    QString language; // "" follows the locale, "zh_CN", "en" (text/Language.h)
};

// What config.ini gives the dialog. Every value is read, whatever the Fabrics folder holds; a
// value is set only where the file has a non-empty value that reads, and each one that does
// not read is named in `errors` while the others are still read.
struct DialogConfig
{
    bool present = false; // config.ini exists (and could be read)
    QString editor; // applied whenever the file is present, also when empty
    std::optional<bool> isfabric;
    std::optional<QString> fabricname; // only a name of the fabric listing
    std::optional<std::uint32_t> fabriccolor;
    std::optional<std::uint32_t> backcolor;
    std::optional<QString> size1;
    std::optional<QString> size2;
    std::optional<std::uint32_t> sequincolor;
    std::optional<QString> language;
    QStringList errors;

    // Puts what was read over `values`; values not read stay as they are.
    void applyTo(DialogSettings& values) const;
};

DialogConfig readDialogConfig(const std::string& configPath, const std::vector<FabricFile>& fabrics,
    const QLocale& locale = QLocale());

// The largest sequin diameter a save accepts, in millimetres.
inline constexpr double kMaxSequinMillimetres = 100;

// Which sequin diameter a text is: the settings dialog's "亮片外径" (size1) or "亮片内径" (size2).
enum class SequinField { Outer, Inner };

// The field's name as the settings dialog labels it, for messages.
QString sequinFieldName(SequinField field);

// Why a sequin diameter typed as `text` into `field` cannot be saved, as a sentence naming the
// field; "" when it is a finite number above 0 and at most kMaxSequinMillimetres.
QString sequinSizeProblem(const QString& text, SequinField field, const QLocale& locale);

// Why `values` cannot be saved, one sentence per fault; empty when they can. The sequin sizes
// must pass sequinSizeProblem and the hole must be smaller than the sequin; a fabric name must
// be empty or one of `fabrics`.
QStringList checkDialogSettings(
    const DialogSettings& values, const std::vector<FabricFile>& fabrics, const QLocale& locale);

// Writes the values in the dialog's order (editor, isfabric, fabricname, fabriccolor,
// backcolor, size1, size2, sequincolor, then language when one is chosen or the file has the
// key) in one replacement of the file; every other line of the file stays. A failure names the
// file and leaves it as it was.
Status saveDialogSettings(const std::string& configPath, const DialogSettings& values);

} // namespace hoop
