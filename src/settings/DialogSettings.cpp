#include "settings/DialogSettings.h"

#include "settings/ConfigNumber.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "settings/core/ConfigKeys.h"
#include "settings/core/IniValues.h"

#include <QCoreApplication>
#include <QFile>

namespace hoop {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(hoop::DialogSettings)
};

// Fabric names are file names: bytes in the file system's encoding.
bool isListed(const QString& name, const std::vector<FabricFile>& fabrics)
{
    return isListedFabric(QFile::encodeName(name).toStdString(), fabrics);
}

} // namespace

void DialogConfig::applyTo(DialogSettings& values) const
{
    if (!present) {
        return;
    }
    values.editor = editor;
    const auto put = [](auto& into, const auto& from) {
        if (from) {
            into = *from;
        }
    };
    put(values.isfabric, isfabric);
    put(values.fabricname, fabricname);
    put(values.fabriccolor, fabriccolor);
    put(values.backcolor, backcolor);
    put(values.size1, size1);
    put(values.size2, size2);
    put(values.sequincolor, sequincolor);
}

DialogConfig readDialogConfig(
    const std::string& configPath, const std::vector<FabricFile>& fabrics, const QLocale& locale)
{
    DialogConfig out;
    const ConfigReader reader(configPath, locale);
    if (!reader.exists()) {
        if (!reader.loadError().isEmpty()) {
            out.errors << reader.loadError();
        }
        return out;
    }
    out.present = true;

    const auto take = [&out](auto value, auto& into) {
        if (value.failed()) {
            out.errors << value.error;
        } else {
            into = value.value;
        }
    };
    const auto size = [&](const config::Key& key, std::optional<QString>& into) {
        const QString text = reader.text(key);
        if (text.isEmpty()) {
            return;
        }
        if (const QString problem = sequinSizeProblem(text, key.name, locale); !problem.isEmpty()) {
            out.errors << problem;
        } else {
            into = text;
        }
    };

    // A saved fabric whose bitmap is gone is passed over: the dialog offers the first one.
    const QString fabric = reader.text(config::kFabricName);
    if (!fabric.isEmpty() && isListed(fabric, fabrics)) {
        out.fabricname = fabric;
    }
    take(reader.flag(config::kIsFabric), out.isfabric);
    out.editor = reader.text(config::kEditor);
    take(reader.colour(config::kFabricColor), out.fabriccolor);
    take(reader.colour(config::kBackColor), out.backcolor);
    take(reader.colour(config::kSequinColor), out.sequincolor);
    size(config::kSequinSize1, out.size1);
    size(config::kSequinSize2, out.size2);
    return out;
}

QString sequinSizeProblem(const QString& text, const char* key, const QLocale& locale)
{
    const std::optional<double> value = parseConfigNumber(text, locale);
    if (value && *value > 0 && *value <= kMaxSequinMillimetres) {
        return {};
    }
    return Text::tr(
        "A sequin diameter must be a number of millimetres above 0 and at most %1; %2 is "
        "not (key %3).")
        .arg(formatConfigNumber(kMaxSequinMillimetres, locale),
            QString::fromStdString(quoteIniValue(text.toStdString())), QString::fromUtf8(key));
}

QStringList checkDialogSettings(
    const DialogSettings& values, const std::vector<FabricFile>& fabrics, const QLocale& locale)
{
    QStringList problems;
    for (const auto& [text, key] : {std::pair{values.size1, config::kSequinSize1.name},
             std::pair{values.size2, config::kSequinSize2.name}}) {
        if (const QString p = sequinSizeProblem(text, key, locale); !p.isEmpty()) {
            problems << p;
        }
    }
    if (!values.fabricname.isEmpty() && !isListed(values.fabricname, fabrics)) {
        problems << Text::tr("There is no fabric called %1 in the Fabrics folder.")
                        .arg(
                            QString::fromStdString(quoteIniValue(values.fabricname.toStdString())));
    }
    return problems;
}

Status saveDialogSettings(const std::string& configPath, const DialogSettings& values)
{
    ConfigWriter writer(configPath);
    writer.setText(config::kEditor, values.editor);
    writer.setFlag(config::kIsFabric, values.isfabric);
    writer.setText(config::kFabricName, values.fabricname);
    writer.setColour(config::kFabricColor, values.fabriccolor);
    writer.setColour(config::kBackColor, values.backcolor);
    writer.setNumberText(config::kSequinSize1, values.size1);
    writer.setNumberText(config::kSequinSize2, values.size2);
    writer.setColour(config::kSequinColor, values.sequincolor);
    return writer.save();
}

} // namespace hoop
